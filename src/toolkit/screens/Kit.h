// Everything that a screen is written with. Screens live in namespace vx::screens.
//
//     Object& root = CreateRoot("Pause");
//     auto& page = root.Add<PausePage>();
//     Build(root, {
//         Dimmer().Bind(page.Backdrop),
//         Dialog({.Title = Loc(MenuText::eSettings)}, {
//             Column({}, {
//                 PrimaryButton({.Text = Loc(MenuText::eNext), .Icon = "icon:play"})
//                     .OnClick(page, &PausePage::Resume),
//                 SettingRow("VOLUME", SliderBar().On(&Slider::OnChangeEvent, page, &PausePage::SetVolume)),
//             }),
//         }).Size(560, 320).Bind(page.Sheet),
//     });
#pragma once

#include "engine/widgets/SpriteLibrary.h"
#include "toolkit/screens/Basics.h"
#include "toolkit/screens/Controls.h"
#include "toolkit/screens/Surfaces.h"
