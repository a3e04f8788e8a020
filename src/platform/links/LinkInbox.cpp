#include "platform/links/LinkInbox.h"

#include "engine/PerEngine.h"
#include "engine/core/Log.h"
#include "engine/storage/Profile.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace vx::LinkInbox {
namespace {

constexpr const char* SocketName = "links.socket";
constexpr size_t MaxLinkBytes = 2048;

/// A socket, and the address of a profile's inbox.
struct Door {
    explicit Door(const std::filesystem::path& profileFolder)
        : Folder(open(profileFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
          Socket(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        // An address holds only 107 bytes, so the folder is named by its handle, however long its path is.
        std::snprintf(Name.sun_path, sizeof Name.sun_path, "/proc/self/fd/%d/%s", Folder, SocketName);
    }
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;
    ~Door() {
        close(Socket);
        close(Folder);
    }

    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&Name); }

    int Folder;
    int Socket;
    sockaddr_un Name{.sun_family = AF_UNIX};
};

class Inbox final : public Referent {
public:
    Inbox() : mDoor(Profile::Folder()) {
        // This game holds the profile's lock, so a socket that is there already was left by a crash.
        unlinkat(mDoor.Folder, SocketName, 0);
        if (fchmod(mDoor.Socket, S_IRUSR | S_IWUSR) != 0 ||
            bind(mDoor.Socket, mDoor.Address(), sizeof mDoor.Name) != 0) {
            Log::Warning("Links cannot be handed to this game: {}", std::strerror(errno));
            return;
        }
        Engine::OnFrameBegin().Subscribe(this, &Inbox::Collect);
    }
    ~Inbox() override { unlinkat(mDoor.Folder, SocketName, 0); }

    Event<const std::string&> Arrived;

private:
    void Collect() {
        char link[MaxLinkBytes];
        if (const ssize_t size = recv(mDoor.Socket, link, sizeof link, 0); size > 0) {
            Arrived.Fire(std::string(link, size_t(size)));
        }
    }

    Door mDoor;
};

} // namespace

Event<const std::string&>& OnLink() { return PerEngine<Inbox>().Arrived; }

bool HandOver(const std::filesystem::path& profileFolder, const std::string& link) {
    const Door door(profileFolder);
    return link.size() <= MaxLinkBytes &&
           sendto(door.Socket, link.data(), link.size(), 0, door.Address(), sizeof door.Name) >= 0;
}

} // namespace vx::LinkInbox
