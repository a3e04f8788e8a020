// The slots of saved games: pick one, start a new one, or delete one after a second press.
#include "content/screens/platform/PlatformKit.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "platform/games/GamePages.h"

namespace vx::screens::platform {
namespace {

using games::Slot;
using games::SlotPicker;

constexpr float RowHeight = 96;

Node Cover(const Slot& slot) {
    // An empty result means that the bytes are no readable PNG. The row then gets a cloud in place
    // of the picture and stays usable.
    std::optional<Image> image = Png::Decode({reinterpret_cast<const char*>(slot.Cover.data()), slot.Cover.size()});
    if (!image) {
        return Art(Sprites::Rounded, {.Tint = Theme::Well}, {Icon("cloud", Theme::Blue).Size(48)});
    }
    // The row draws the cover at 120 by 72, and mipmaps keep a larger picture smooth at that size.
    return Photo({.Source = Texture::From(std::move(*image), {.Mipmaps = true}), .CornerRadius = 6});
}

// Three layers: the tile that picks the slot, the delete button beside it, and a hidden card that
// covers both and blocks presses while it asks. The handlers that choose and delete hold their own
// copy of the name, so they do not rely on the slot reference after the build.
Node SlotRow(SlotPicker& picker, const Slot& slot) {
    // The handlers are made before the card exists. They share this one reference through the
    // pointer, and Bind fills it at the end; a plain copy would stay empty.
    const auto question = std::make_shared<Ref<Object>>();
    // Makes a handler: ask(true) uncovers the question and ask(false) hides it again. Neither
    // touches the slot.
    const auto ask = [question](bool shown) { return [question, shown] { (*question)->SetActive(shown); }; };
    // clang-format off
    return Group({
        TileButton({}, {
            Cover(slot).Left(12).Size(120, 72),
            Text(slot.Name, Styles::Heading, Align::Left).Left(148).Right(208).Top(12).Height(36),
            Text(slot.SavedAt.Format("yyyy-MM-dd  HH:mm"), Styles::Small.Tinted(Theme::Yellow), Align::Right).Right(16).Width(184).Top(12).Height(36),
            Text(slot.Description, Styles::Body.Sized(19).Tinted(Theme::Muted), Align::Left).Left(148).Right(16).Bottom(12).Height(32),
        }).Named("Slot").Left().Right(88).OnClick(picker, [&picker, name = slot.Name] { picker.Choose(name); }),
        IconButton("delete").Named("SlotDelete").Right(12).OnClick(picker, ask(true)),
        Card({.Tint = Theme::Night, .Accent = Theme::Red}, {
            Text(slot.Name, Styles::Heading, Align::Left).Left(32).Right(480),
            SecondaryButton({.Text = Say("Delete"), .Icon = "icon:delete", .Tint = Theme::Red}).Named("SlotDeleteYes").Right(240).Width(224)
                .OnClick(picker, [&picker, name = slot.Name] { picker.Delete(name); }),
            SecondaryButton({.Text = Say("Keep")}).Named("SlotDeleteNo").Right(24).Width(200).OnClick(picker, ask(false)),
        }).Blocking().Hidden().Bind(*question),
    }).Height(RowHeight);
    // clang-format on
}

// The count and the state of the new-slot button are read while building, so a change in the
// picker shows at the next refill.
Node Contents(SlotPicker& picker) {
    const std::vector<Slot>& slots = picker.Slots();
    const auto row = [&](int index) { return SlotRow(picker, slots[index]); };
    // The list, or the notice in its place, ends 88 above the foot, which leaves 24 over the
    // 64-high counter.
    Node list = slots.empty() ? EmptyNotice("cloud-outline", Say("NoSlots"))
                              : ScrollList({.Vertical = true, .Gap = 8}, Repeat(int(slots.size()), row));
    // clang-format off
    return Group({
        list.Top().Bottom(88),
        IconText("icon:cloud", fmt::format("{} / {}", slots.size(), picker.MaxSlots()), Styles::Caption.Tinted(Theme::Muted), Align::Left)
            .Left(8).Bottom().Size(200, 64),
        PrimaryButton({.Text = Say("NewSlot"), .Icon = "icon:plus"}).Named("SlotNew").Right(8).Bottom().Width(360)
            .OnClick(picker, &SlotPicker::Create)
            .Set<Button>([&picker](Button& button) { button.SetInteractable(picker.CanCreate()); }),
    });
    // clang-format on
}

void LayOut(SlotPicker& picker) {
    Ref<Object> holder;
    ShowDialog(picker, Say(picker.Title()), {912, 576}, {Group().Bind(holder)});
    // Made after ShowDialog, so that the copied holder is already bound. It must be a copy, since
    // the local variable is gone when the event comes.
    const auto refill = [&picker, holder] { Refill(*holder, Contents(picker)); };
    picker.OnSlotsChanged.Subscribe(&picker, refill);
    // The event reports later changes, so the first contents are filled in by hand.
    refill();
}

} // namespace

void AddSlotPickerScreen() { ScreenLayout<SlotPicker>::Set(LayOut); }

} // namespace vx::screens::platform
