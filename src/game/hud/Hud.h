// The race HUD with all the parts that the race manager reaches through it.
#pragma once

#include "engine/widgets/Widget.h"
#include "game/hud/StartTimer.h"
#include "game/hud/UICarrierMultiplayerGauge.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIManuelGearPupUp.h"
#include "game/hud/UIShiftUpDownPopUp.h"
#include "game/hud/offers/UIBuyNitro.h"
#include "game/hud/offers/UIGameOverContinue.h"
#include "game/results/UIGameOverManager.h"
#include "game/results/UIMultiplayerStartMenu.h"
#include "ui/dialogs/UILoadingScene.h"
