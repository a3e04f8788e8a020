# The language, warnings and code generation that every target shares, gathered in `vortaxa-options`.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_library(vortaxa-options INTERFACE)
target_include_directories(vortaxa-options INTERFACE src)
target_compile_definitions(vortaxa-options INTERFACE
    VORTAXA_VERSION="${PROJECT_VERSION}" GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_compile_options(vortaxa-options INTERFACE
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers # Descriptors name only the fields that differ from their defaults.
    -ffp-contract=off               # Fused arithmetic would give other races on other machines.
    -fno-math-errno -ffunction-sections
    # GCC 12 sees these inside the standard library's strings, vectors and optionals where there are none.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow>
    # Clang builds for the sanitizers and clang-tidy; the standard library's own deprecations are not ours to mend.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

if(VORTAXA_SANITIZE)
    target_compile_options(vortaxa-options INTERFACE
        -fsanitize=${VORTAXA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(vortaxa-options INTERFACE -fsanitize=${VORTAXA_SANITIZE})
endif()

find_program(MOLD mold)
if(MOLD)
    target_link_options(vortaxa-options INTERFACE -fuse-ld=mold)
endif()
target_link_options(vortaxa-options INTERFACE -Wl,--as-needed,--gc-sections)

# With these settings ccache accepts precompiled headers, and serves every checkout from one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    target_compile_options(vortaxa-options INTERFACE
        $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess> "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

set(VORTAXA_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numeric> <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
