set(PELLORY_SANITIZERS "" CACHE STRING "Value for -fsanitize, such as address,undefined")

# Fused multiply-add would make prices differ between processors.
add_compile_options(-Wall -Wextra -Wshadow=local -Wno-missing-field-initializers -Werror -ffp-contract=off)
include_directories(${PROJECT_SOURCE_DIR})
if(PELLORY_SANITIZERS)
    add_compile_options(-fsanitize=${PELLORY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PELLORY_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let checkouts share one cache. A header saved while a file
    # that includes it compiles must not be taken as what it was compiled with, so the cache keeps its check of headers
    # newer than the compile.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# One precompiled header serves every library, so they are all compiled with the same definitions.
add_compile_definitions(FMT_SHARED SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL _REENTRANT)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
set(common_headers <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(common_headers PRIVATE ${common_headers})

# The sources under FOLDERS, less those matching EXCLUDE.
function(pellory_sources result folders exclude)
    list(TRANSFORM folders PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    if(exclude)
        list(FILTER sources EXCLUDE REGEX "/${exclude}")
    endif()
    set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

function(pellory_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;USES")
    pellory_sources(sources "${arg_FOLDERS}" "${arg_EXCLUDE}")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# Gives the target a function that lists the asset files, so that the game can tell at once when one is missing.
function(pellory_asset_list target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
        ${PROJECT_SOURCE_DIR}/assets/*.json ${PROJECT_SOURCE_DIR}/assets/*.svg
        ${PROJECT_SOURCE_DIR}/assets/*.ogg ${PROJECT_SOURCE_DIR}/assets/*.wav)
    list(JOIN files "\n" ASSET_FILES)
    configure_file(${PROJECT_SOURCE_DIR}/app/asset_list.cpp.in asset_list.cpp @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/asset_list.cpp)
endfunction()
