# Every target globs its own folder and shares one of a few precompiled headers.

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
include_directories(SYSTEM ${PROJECT_BINARY_DIR})
link_libraries(fmt::fmt)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

function(zorvy_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(standard_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)
set(protobuf_headers
    <google/protobuf/extension_set.h> <google/protobuf/generated_message_bases.h>
    <google/protobuf/generated_message_reflection.h> <google/protobuf/message.h> <google/protobuf/reflection_ops.h>
    <google/protobuf/repeated_field.h> <google/protobuf/wire_format.h>)

zorvy_precompiled_header(pch_game ${standard_headers} ${protobuf_headers})
zorvy_precompiled_header(pch_hot ${standard_headers})
target_compile_options(pch_hot PRIVATE $<$<CONFIG:Debug>:-O1>)
if(BUILD_TESTING)
    zorvy_precompiled_header(pch_test ${standard_headers} ${protobuf_headers} <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(pch_test PRIVATE GTest::gmock)
endif()

# zorvy_library(NAME FOLDER [HOT] [FLAT] [USES targets...] [PRIVATELY targets...])
# HOT code runs every frame, and is optimised in the test build too. FLAT leaves sub-folders out.
# A main.cpp is never part of the library.
function(zorvy_library name folder)
    cmake_parse_arguments(arg "HOT;FLAT" "" "USES;PRIVATELY" ${ARGN})
    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
    if(arg_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${name} REUSE_FROM pch_hot)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_game)
    endif()
endfunction()

# zorvy_program(NAME MAIN targets...)
function(zorvy_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM pch_game)
endfunction()

# Sets `out` to the names of the folders inside `folder` that hold code.
function(zorvy_subfolders out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${folder}/*.cpp)
    list(FILTER files INCLUDE REGEX "/")
    list(TRANSFORM files REPLACE "/.*" "")
    list(REMOVE_DUPLICATES files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Sets `out` to the C++ files that protoc writes for these schemas, each beside the schema's place in the build tree.
# Schemas import each other, and code includes them, by their path from the top of the repository.
function(zorvy_protobuf_sources out)
    set(generated)
    foreach(schema IN LISTS ARGN)
        cmake_path(RELATIVE_PATH schema BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        cmake_path(REMOVE_EXTENSION relative LAST_ONLY)
        set(outputs ${PROJECT_BINARY_DIR}/${relative}.pb.cc ${PROJECT_BINARY_DIR}/${relative}.pb.h)
        add_custom_command(
            OUTPUT ${outputs}
            COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR} --cpp_out ${PROJECT_BINARY_DIR} ${schema}
            DEPENDS ${schema})
        list(APPEND generated ${outputs})
    endforeach()
    set(${out} ${generated} PARENT_SCOPE)
endfunction()
