// `scene Widgets`: every part of the screen kit on one page, with a line that reports what was last done to it.
#include "drive/Session.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/pointer/Pointing.h"
#include "toolkit/screens/Kit.h"

#include <fmt/core.h>

namespace vx::screens {
namespace {

// Lays the kit's controls out in a scene called "Widgets" and turns what is done to them into one
// line of text. BuildGallery puts a Gallery on the root object and hands it by reference to the
// functions that make the sections, so their handlers can call it. Handlers that report go through
// Report, while Ask and Dismiss only show and hide the dialog. Status and Question get their
// targets from the Bind calls in the tree, so no handler that uses them may run before the tree is
// built.
class Gallery : public Component {
public:
    Ref<Label> Status;
    Ref<Object> Question;

    // Replaces the whole line, so only the latest report can be read. The full stop is added here
    // and callers leave it out: "race" shows as "last: race."
    void Report(const std::string& what) const { Status->SetText("last: " + what + '.'); }
    /// A handler that reports the same every time.
    Action Says(std::string what) {
        // The handler owns its text, so a caller may pass a temporary such as "stage " + number.
        // It keeps a plain pointer to the page, though, and must not run after the page is gone.
        return [this, what = std::move(what)] { Report(what); };
    }
    void Ask() const { Question->SetActive(true); }
    void Dismiss() const { Question->SetActive(false); }
    void OnVolume(float value) const { Report(fmt::format("volume {:.2f}", value)); }
    void OnMirrors(bool on) const { Report(on ? "mirrors on" : "mirrors off"); }
    void OnSteering(int index) const { Report(fmt::format("steering {}", index)); }
    void OnName(const std::string& name) const { Report("name " + name); }
    void OnOrbit(const DragGesture& /*drag*/) const { Report("orbit"); }

    // Comes from the pointing system and not from a widget of the tree, so this handler has to be
    // subscribed by hand.
    void OnCreate() override { Pointing::OnDragging().Subscribe(this, &Gallery::OnOrbit); }
};

TexturePtr Dusk() {
    // Stages calls this once for all its tiles, and BuildGallery once more for the background.
    return Texture::Lazy([] {
        return Image::Generate(128, 128, [](Vec2 uv) {
            // The squared height keeps the top blue for longer: at 0.3 the factor is about 0.23,
            // and it reaches 1 near 0.62, the mean height of the ridge.
            const Color sky = Math::Lerp(Color::Hex(0x1B2A5A), Color::Hex(0xE8763A), uv.y * uv.y * 2.6f);
            // The two waves add up to at most 0.06, so the ridge stays between 0.56 and 0.68 of
            // the height.
            const float ridge = 0.62f + 0.04f * std::sin(uv.x * 9) + 0.02f * std::sin(uv.x * 23);
            // The factor climbs from 0 to 1 within a sixtieth of the height, about two of the 128
            // pixels, which gives a soft edge. Elsewhere it lies far outside that range, so the
            // picture depends on how Lerp treats such factors.
            return Math::Lerp(sky, Color::Hex(0x191726), (uv.y - ridge) * 60);
        });
    });
}

// clang-format off
Node Buttons(Gallery& page) {
    // LOCKED has a handler although it cannot be interacted with: "last: locked." would show that
    // a disabled button still took a click. GARAGE opens the dialog and reports nothing itself.
    return Column({.Justify = 0}, {
        Row({.Gap = 12}, {
            PrimaryButton({.Text = "RACE", .Icon = "icon:flag-checkered"}).Grow().OnClick(page.Says("race")),
            SecondaryButton({.Text = "GARAGE", .Icon = "icon:wrench"}).Grow().OnClick(page, &Gallery::Ask),
        }).Height(64),
        Row({.Gap = 12}, {
            PrimaryButton({.Text = "LOCKED"}).Grow().OnClick(page.Says("locked"))
                .Set<Button>([](Button& button) { button.SetInteractable(false); }),
            SecondaryButton({.Text = "14000", .Icon = Sprites::Cash}).Grow(),
            PrimaryButton({.Text = "ДОСТИЖЕНИЯ ИГРОКА", .Icon = "icon:movie", .Tint = Theme::Blue}).Grow(1.3f),
        }).Height(64),
        Row({.Gap = 12, .Justify = 0}, {
            IconButton("settings"),
            IconButton("trophy", Theme::Yellow),
            RoundButton("fire", Theme::Blue).Size(88).OnHold(page, [](Gallery& g) { g.Report("nitro held"); },
                                                                   [](Gallery& g) { g.Report("nitro released"); }),
            RingMeter({.Value = 0.7f}).Size(80).Add({Text("7", Styles::Digits)}),
            Column({.Gap = 12}, {
                Bar({.Value = 0.6f}),
                Bar({.Tint = Theme::Blue, .Value = 0.35f, .Slant = Theme::Slant}),
                Badge("NEW").Left(),
            }),
        }).Height(88),
        Card({.Slant = Theme::Slant, .Accent = Theme::Yellow}, {
            Text("128", Styles::Digits.Sized(48).Outlined(2), Align::Left).Fill(24, 0),
            Text("[4cd964]İYİ[-] ÇĞŞ ÄÖÜ ÉÑÃ", Styles::Heading, Align::Right).Fill(24, 0).Left(120),
        }).Height(72),
    });
}

// The slider, the switch named "Mirrors", the dropdown and the name field report to the page. The
// tabs, the check box and the second switch have no handler here, so using them leaves the status
// line alone.
Node Settings(Gallery& page) {
    return Card({}, {
        Column({.Gap = 0, .Justify = 0}, {
            Row({.Gap = 6}, {Tab({.Text = "GAME", .Tint = TabColors::Current}), Tab({.Text = "CONTROLS"}), Tab({.Text = "INFO"})})
                .Height(56),
            SettingRow("MUSIC", SliderBar(0.5f).Width(230).On(&Slider::OnChangeEvent, page, &Gallery::OnVolume)),
            SettingRow("MIRRORS", Row({.Justify = 1}, {
                CheckBox(true),
                Switch(true).Named("Mirrors").On(&Toggle::OnChangeEvent, page, &Gallery::OnMirrors),
                Switch(),
            }).Width(240)),
            SettingRow("STEERING", Dropdown("TILT;BUTTONS;WHEEL").Width(230).On(&PopupList::OnChangeEvent, page, &Gallery::OnSteering)),
            SettingRow("NAME", InputField({.Placeholder = "GUEST", .MaxLength = 8}).Size(230, 56)
                                   .On(&TextInput::OnSubmitEvent, page, &Gallery::OnName)),
        }).Fill(20, 16),
    }).Blocking();
}

Node Stages(Gallery& page) {
    const TexturePtr picture = Dusk();
    // Index 0 gives "LEVEL 1", the name "Stage1" and the report "stage 1". The lambda refers to
    // the local picture, so it may run only before this function returns.
    return ScrollList({.Overlays = {Highlight().Size(200, 168)}}, Repeat(12, [&](int index) {
        const std::string number = std::to_string(index + 1);
        return TileButton({}, {
            Photo({.Source = picture, .CornerRadius = 5}).Fill(6).Bottom(52),
            Text("LEVEL " + number, Styles::Heading.Sized(24), Align::Left).Left(14).Right(80).Bottom(12),
            IconText(Sprites::Coin, number, Styles::Money.Sized(22), Align::Right).Right(12).Width(64).Bottom(13),
        }).Named("Stage" + number).Size(200, 168).OnClick(page.Says("stage " + number));
    }));
}

// Starts hidden, and Ask reveals it through the reference bound at the end. The close button and
// CANCEL only dismiss it, while GARAGE has two click handlers and also reports "answered", so the
// status line tells the answers apart.
Node Question(Gallery& page) {
    return Group({
        Dimmer(),
        Dialog({.Title = "UPDATE NEEDED !", .OnClose = [&page] { page.Dismiss(); }}, {
            Text("This stage needs a faster car. Upgrade the [ffb900]engine[-] in the garage, or choose another car.", Styles::Body)
                .Bottom(88),
            Row({}, {
                SecondaryButton({.Text = "CANCEL"}).OnClick(page, &Gallery::Dismiss),
                PrimaryButton({.Text = "GARAGE"}).OnClick(page, &Gallery::Dismiss).OnClick(page.Says("answered")),
            }).Bottom(4).Height(64),
        }).Size(640, 340),
    }).Hidden().Bind(page.Question);
}

void BuildGallery() {
    Object& root = CreateRoot("Gallery");
    // Added before the tree is built, because the handlers keep references to this component.
    auto& page = root.Add<Gallery>();
    Build(root, {
        Photo({.Source = Dusk(), .Fit = PictureFit::eStretch}),
        TitleBar("SHOWROOM").Left(Theme::Margin).Top(16),
        Row({.Justify = 1}, {
            Chip({.Icon = Sprites::Token, .Text = "5", .Tint = Theme::White}).Width(128),
            Chip({.Icon = Sprites::Coin, .Text = "50"}).Width(144),
            Chip({.Text = "1250000"}).Width(208),
        }).Right(Theme::Margin).Top(20).Size(520, 48),
        Row({.Gap = 32}, {Buttons(page), Settings(page)}).Fill(32, 96).Bottom(280),
        Stages(page).Left(160).Right(160).Bottom(72).Height(184),
        Text("last: nothing.", Styles::Small).Named("Status").Bottom(24).Bind(page.Status),
        Question(page),
    });
}
// clang-format on

const Drive::Topic WidgetGallery([](Drive::Vocabulary& words) {
    words.SetUps.emplace_back([](Drive::Session& /*session*/) { Scenes::Add("Widgets", BuildGallery); });
});

} // namespace
} // namespace vx::screens
