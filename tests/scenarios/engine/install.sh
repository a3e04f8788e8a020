# The installed game finds its data from anywhere, and brings its desktop entry and icon.
cmake --install "$BUILD" --prefix "$PWD/prefix" >/dev/null
grep -q x-scheme-handler/vortaxa prefix/share/applications/vortaxa.desktop
test -s prefix/share/icons/hicolor/scalable/apps/vortaxa.svg

# Only a game that has read its settings' defaults knows this setting's choices.
! prefix/bin/vortaxa --profile profile --setting device=toaster 2>out
grep -q "must be one of desktop, phone" out
