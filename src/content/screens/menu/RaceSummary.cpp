// What lies round the pages that set a race up: their backdrop, the strip of choices, and the names of the steps.
#include "content/screens/Loc.h"
#include "content/screens/menu/MenuParts.h"

namespace vx::screens {

namespace {

// A tile is as wide as the menu manager's own shift constant, so a change there resizes each tile,
// the strip's length and the offsets worked out from them below.
constexpr float Tile = IMenuManager::MenuConfig::ScenerioInfoShift;
constexpr float StripHeight = 104;
// Long enough for the tiles and the sheet after them. In landscape the first sheet starts at 5
// tiles and is 3.9 wide, the online one starts at 6 and is 2.9 wide, so both end at 8.9.
constexpr float StripLength = 9.2f * Tile;
constexpr float StepPitch = 216;
constexpr Color Band = Color::Hex(0x0A0E18, 0.85f);

// In portrait the backdrop reaches 240 units above its parent, and the chequers are pushed down by
// the same 240, which brings them back to the parent's top edge.
Node Backdrop(const MenuHost& host) {
    // clang-format off
    return Art(Sprites::Solid, {.Tint = Color::Hex(0x1E2C4E), .FootTint = Color::Hex(0x484040)}, {
        Art(Sprites::Chequers, {.Tint = Theme::White.WithAlpha(0.05f)}).Right().Top(host.Portrait ? 240 : 80).Size(480, 120),
    }).Top(host.Portrait ? -240 : 0).Bottom().Bind(host.Menu.ScenarioSelectionBackGround);
    // clang-format on
}

Node TileAt(int place, Node picture) { return Group({picture}).Left(Tile * float(place)).Width(Tile); }

/// A choice's emblem, behind the slash that parts it from the tile before.
Node Emblem(int place, Ref<Sprite>& sprite) {
    // The slash hangs from the emblem, whose centre is 8 units right of the tile's. At -Tile / 2 +
    // 4 from there, it stands 12 units inside the tile's left edge.
    const Node slash = Art(Sprites::Solid, {.Tint = Theme::Hairline, .Slant = Theme::Slant}).Size(2, 72);
    return TileAt(place, Art("", {}, {Node(slash).X(-Tile / 2 + 4)}).Size(60).X(8).Bind(sprite));
}

Node Line(int row, Node text, float right = 24) {
    // Row 0 is taller, and the rows after it move down 4 more units to clear it. Rows 0, 1 and 2
    // start at 12, 44 and 72, and the last ends at 98, inside StripHeight.
    return text.Left(32).Right(right).Top(12 + 28 * float(row) + (row ? 4 : 0)).Height(row ? 26 : 30);
}

Node Name(const Words& words) {
    return Line(0, Text(words, Styles::Heading.Sized(26).Tinted(Theme::Yellow), Align::Left));
}

Node Detail(int row, const Words& words, float right = 24) {
    return Line(row, Text(words, Styles::Caption.Sized(20), Align::Left), right);
}

/// A prize at the end of a line.
Node Prize(int row, Node emblem, Ref<Label>& amount, Node arrow = Icon("chevron-right", Theme::Yellow)) {
    // clang-format off
    return Line(row, Group({
        arrow.Right(112).Size(24),
        emblem.Right(80).Size(26),
        Text("", Styles::Money.Sized(24), Align::Left).Right().Width(74).Top().Bottom().Bind(amount),
    }));
    // clang-format on
}

/// `start` is where they begin; the online one begins `onlineLead` later, after its extra tile.
Nodes Descriptions(MenuManager& menu, float start, float onlineLead) {
    // Room kept free for a Prize: the line ends 24 units in, the arrow sits 112 further and is 24
    // wide, and 24 + 112 + 24 = 160. A wider Prize needs a larger value here.
    constexpr float PrizeRoom = 160;
    const auto sheet = [](float left, float tiles, Nodes lines) {
        lines.push_back(Art(Sprites::Solid, {.Tint = Theme::Yellow, .Slant = Theme::Slant}).Left(8).Size(6, 80));
        return Group(std::move(lines)).Left(left).Width(tiles * Tile);
    };
    // clang-format off
    return {
        sheet(start, 3.9f, {
            Name("").Bind(menu.CarrierModeMainLabel),
            Detail(1, "", PrizeRoom).Bind(menu.CarrierModePriceTextLabel),
            Prize(1, Art(Sprites::Cash), menu.CarrierModePriceLabel),
            Detail(2, "", PrizeRoom).Bind(menu.CarrierModeBonusTextLabel),
            Prize(2, Art(Sprites::Coin).Bind(menu.CarrierModeBonusSprite), menu.CarrierModeBonusLabel,
                  Icon("chevron-right").Bind(menu.CarrierModeBonusArrowSprite)),
        }).Hidden().Bind(menu.CarrierModeInfoMainWidget),
        sheet(start, 2.9f, {
            Name("").Bind(menu.OthersModeMainLabel),
            Detail(1, "").Bind(menu.OthersModeInfoLabel1),
            Detail(2, "").Bind(menu.OthersModeInfoLabel2),
        }).Hidden().Bind(menu.OtherModeInfoMainWidget),
        sheet(start + onlineLead, 2.9f, {
            Name(Loc(MenuText::eWinTheRace)).Y(-10),
            Detail(1, Loc(MenuText::eFinishFirst), PrizeRoom).Y(-14),
            Prize(1, Art(Sprites::Cash), menu.MultiplayerWinAward).Y(-14),
        }).Hidden().Bind(menu.MultiplayerModeInfoMainWidget),
    };
    // clang-format on
}

/// A band that lies beyond the right edge, but for its first `showing` units.
Node Strip(float showing, Nodes children) {
    children.insert(children.begin(),
                    Art(Sprites::Solid, {.Tint = Band, .Slant = Theme::Slant}).Left(showing > 0 ? -24 : 12).Right());
    // The right inset is negative, which pushes the strip outwards. With one Tile showing it is
    // -8.2 tiles, so just tile 0 is in view; with 0 the whole strip lies outside.
    return Loose(Group(std::move(children)).Right(showing - StripLength).Width(StripLength));
}

// In portrait the descriptions are left out, because DescriptionStrip binds the same menu
// references. RaceSummary tests the same flag, and the two tests must agree, or the references
// would be bound twice or not at all.
Node ChoiceStrip(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // clang-format off
    Node strip = Strip(Tile, {
        TileAt(0, Art("").Size(152, 76).X(-6).Bind(menu.SeletedVehicleSprite)),
        Emblem(1, menu.SeletedModeSprite),
        TileAt(2, Art("", {.Slant = Theme::Slant}).Size(128, 88).X(12).Bind(menu.SeletedLevelSprite)),
        TileAt(3, Art("").Size(60).X(12).Bind(menu.SeletedOptions1Sprite)),
        Emblem(4, menu.SeletedOptions2Sprite),
        Emblem(5, menu.SeletedOptions3Sprite),
    }).Add(host.Portrait ? Nodes{} : Descriptions(menu, 5 * Tile, Tile)).Bind(menu.ScenarioSelectionInfo);
    // clang-format on
    return Fitted({host.Portrait ? 880 : 1280, StripHeight}, {strip}, Align::Right).Top(88).Height(StripHeight);
}

Node DescriptionStrip(MenuManager& menu) {
    // No tiles come before the sheets here, so all of them start at 8 and the online one needs no
    // lead.
    const Node strip = Strip(0, Descriptions(menu, 8, 0)).Bind(menu.ScenarioSelectionInfo2);
    return Fitted({576, StripHeight}, {strip}, Align::Right, 1.2f).Top(192).Height(128);
}

// The track and level labels share the middle place. Labels are 192 wide and centred at -216, 0
// and 216, so together they span 624 units, the same as the line, 3 * 216 - 24.
Node Steps(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    const auto step = [](MenuText::Id name, float place, Ref<Label>& label) {
        return Text(Loc(name), Styles::Heading.Sized(26))
            .Size(StepPitch - 24, 36)
            .At(StepPitch * place, -10)
            .Bind(label);
    };
    // clang-format off
    Node steps = Fitted({3 * StepPitch, 72}, {
        Text(Loc(MenuText::eScenario), Styles::Small.Sized(18)).Size(200, 24).Y(24).Bind(menu.ScenarioLabel),
        Block(Theme::Hairline).Size(3 * StepPitch - 24, 2).Y(-32).Bind(menu.ScenarioLine),
        Loose(Group({
            Art(Sprites::Solid, {.Tint = Theme::Yellow, .Slant = Theme::Slant}).Size(160, 6).Y(-22)
                .Bind(menu.SelectedScenarioModeHighlightSubWidget),
        })).Size(StepPitch, 36).Bind(menu.SelectedScenarioModeHighlightWidget),
        step(MenuText::eRaceMode, -1, menu.ModeLabel),
        step(MenuText::eTrack, 0, menu.TrackLabel),
        step(MenuText::eLevel, 0, menu.LevelLabel),
        step(MenuText::eOptions, 1, menu.OptionsLabel),
    }).Height(72);
    // clang-format on
    return host.Portrait ? steps.Bottom(120).Left(24).Right(24) : steps.Bottom(24).Left(256).Right(272);
}

} // namespace

Nodes RaceSummary(const MenuHost& host) {
    // The backdrop comes first, so that the strip and the steps are laid over it.
    Nodes parts{Backdrop(host), ChoiceStrip(host), Steps(host)};
    if (host.Portrait) {
        parts.push_back(DescriptionStrip(host.Menu));
    }
    return parts;
}

} // namespace vx::screens
