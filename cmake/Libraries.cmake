# The third-party libraries. All are Debian packages, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
# The transport (src/platform/realtime/wire/Host.cpp) reaches into ENet's records of a connection, which are no part of
# its interface: the queue of reliable packets awaiting an acknowledgement and their retry timers, the mark on a
# packet that was acknowledged, and how a datagram is told to belong to a connection. It was written against these
# versions only. For another, read those uses against its source, run the transport's tests, then add it here.
set(ENetVersions 1.3.17)
if(NOT ENET_VERSION IN_LIST ENetVersions)
    message(FATAL_ERROR "ENet ${ENET_VERSION} was found, but the transport knows the internals of ENet ${ENetVersions} "
                        "only (see cmake/Libraries.cmake)")
endif()
pkg_check_modules(GAME_LIBRARIES REQUIRED
    sdl2 glesv2 egl freetype2 libutf8proc cairo cairo-ft libpng openal sqlite3 libcurl libcrypto tomlplusplus)

target_link_libraries(vortaxa-options INTERFACE fmt::fmt Threads::Threads)
# Paths only, and for everyone: the precompiled header can be shared only by targets with equal definitions.
target_include_directories(vortaxa-options SYSTEM INTERFACE ${GAME_LIBRARIES_INCLUDE_DIRS})

add_library(vortaxa-game-libraries INTERFACE)
target_link_libraries(vortaxa-game-libraries INTERFACE ${GAME_LIBRARIES_LINK_LIBRARIES})
