/*
 * Registers the layouts of the platform's screens and supplies the helpers those layouts share. A
 * layout takes its words from Say and hands its outline to Show, directly or through ShowDialog,
 * which adds the dimmer and the frame. A screen whose content changes keeps a holder and has
 * Refill rebuild what is under it.
 */
#include "content/screens/platform/PlatformScreens.h"

#include "content/screens/platform/PlatformKit.h"
#include "engine/storage/DataFile.h"
#include "localisation/TextTables.h"
#include "player/PlayerData.h"

namespace vx::screens {

void AddPlatformScreens() {
    platform::AddAdScreens();
    platform::AddQuestionScreens();
    platform::AddLeaderboardsScreen();
    platform::AddAchievementsScreen();
    platform::AddSlotPickerScreen();
}

std::string platform::Say(std::string_view key) {
    // Loaded at the first call and kept, so later calls only look up the row.
    static const DataNode Table = DataFile::Load("texts/platform.toml");
    const DataNode row = Table[key];
    const int language = PlayerData::Instance().Language.Get();
    // A stored language that is not valid falls back to the row's first text.
    return row ? row.Texts().at(IsLanguage(language) ? language : 0) : std::string(key);
}

void platform::Show(Component& screen, const Nodes& outline, const RootDesc& desc) {
    Object& root = CreateRoot("Screen", desc);
    root.SetParent(&screen.Owner());
    Build(root, outline);
}

void platform::ShowDialog(PlatformScreen& screen, const std::string& title, Vec2 size, Nodes children) {
    const DialogDesc desc{.Title = title, .OnClose = [&screen] { screen.Back(); }};
    Show(screen, {Dimmer(), Dialog(desc, std::move(children)).Size(size.x, size.y)});
}

void platform::Refill(Object& holder, const Node& outline) {
    // Walks a copy of the list, because destroying a child may change the holder's own list during
    // the loop.
    for (Object* child : std::vector(holder.Children())) {
        // Switched off first, so that the old content is out of use before the new is built, even
        // if destruction comes later.
        child->SetActive(false);
        child->Destroy();
    }
    Build(holder, outline);
}

Node platform::EmptyNotice(std::string_view icon, const std::string& text) {
    return Column({}, {Icon(icon, Theme::Muted.WithAlpha(0.5f)).Size(96),
                       Text(text, Styles::Caption.Tinted(Theme::Muted)).Height(32)});
}

} // namespace vx::screens
