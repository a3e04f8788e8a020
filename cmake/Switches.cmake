# The build's switches. Only src/foundation/config/Switches.cpp sees them, so a change rebuilds one file.
set(VORTAXA_ORIENTATION LandscapeLeft CACHE STRING "Landscape, Portrait, Both or LandscapeLeft")
set(switches "ActiveOrientationMode=${VORTAXA_ORIENTATION}")

macro(vortaxa_switch name option default description)
    option(${option} "${description}" ${default})
    if(${option})
        string(APPEND switches ",${name}=true")
    else()
        string(APPEND switches ",${name}=false")
    endif()
endmacro()

vortaxa_switch(AutomaticOrientationEnabled VORTAXA_AUTOMATIC_ORIENTATION OFF "Change the layout when the screen turns")
vortaxa_switch(AutoSaveEnabled VORTAXA_AUTO_SAVE OFF "Mark the build as one whose host saves by itself")
vortaxa_switch(IsYoutube VORTAXA_VIDEO_SITE OFF "Behave as the build for a video site")
vortaxa_switch(IsRunningOnMobileWebGL VORTAXA_PHONE_BROWSER OFF "Behave as the build for a phone's browser")
vortaxa_switch(IsRewardedAdEnabled VORTAXA_REWARDED_ADS ON "Offer rewarded videos")
vortaxa_switch(SavePlayerDataToEnginePrefs VORTAXA_SAVE_PLAYER_DATA ON "Keep the player's state between runs")
vortaxa_switch(AchievementEnabled VORTAXA_ACHIEVEMENTS ON "Track achievements")
vortaxa_switch(NewControl VORTAXA_NEW_CONTROL ON "Use the newer steering and body roll")
vortaxa_switch(PortraitOneHandControlsEnabled VORTAXA_ONE_HAND_CONTROLS ON "Drive with one hand in portrait")
vortaxa_switch(IsIosSimulation VORTAXA_NO_REAL_TIME_LINK OFF "Never start the real-time link")
vortaxa_switch(MultiplayerEnabled VORTAXA_MULTIPLAYER ON "Offer online races")
vortaxa_switch(SimulationEnabled VORTAXA_SIMULATED_OPPONENT OFF "Race a simulated opponent instead of a real one")
vortaxa_switch(InviteEnabled VORTAXA_INVITATIONS OFF "Offer invitation links")

set_source_files_properties(src/foundation/config/Switches.cpp PROPERTIES
    COMPILE_DEFINITIONS "VORTAXA_SWITCHES=\"${switches}\"" SKIP_PRECOMPILE_HEADERS ON)
