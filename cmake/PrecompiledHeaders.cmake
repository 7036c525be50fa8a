# Two precompiled headers serve every target: SourceHeaders for src/, TestHeaders for tests/ and bench/.

set(sourceHeaders
    algorithm array chrono cmath compare concepts coroutine cstddef cstdint cstring deque exception functional
    initializer_list limits map memory numeric optional ranges set span stdexcept string string_view tuple
    type_traits unordered_map unordered_set utility variant vector
    glm/glm.hpp)

# Math.h asks for vectors that start at zero, but GLM has been included here by the time it does.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# The file-by-file build leaves these out, so that it shows a file that forgets to include one.
if(QUILL_UNITY)
    # The engine's core, and those parts of it that two in five batches of src/ include. Editing one rebuilds everything.
    set(engineHeaders
        Core/Object Core/Ref Core/Handle Core/Function Core/Global Core/Errors Core/Log Core/Math
        Events/Event Async/Task Async/Routine Reflection/TypeBuilder
        Scene/Component Scene/SceneObject Scene/Transform
        Core/Collections/Collections Core/Collections/OrderedMap Core/Collections/OrderedSet
        Core/Collections/OrderedTable Core/Numeric Core/TypeNames
        Assets/Asset Assets/AssetOperation Assets/AssetReference
        Reflection/ContentLinks Reflection/ContentReader Reflection/Serialization
        Core/Strings/Format Core/Strings/NumberText Text/LocalizedString)
    list(TRANSFORM engineHeaders REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/Engine/\\0.h")
    foreach(header IN LISTS engineHeaders)
        if(NOT EXISTS ${header})
            message(FATAL_ERROR "The precompiled header names ${header}, which is not there.")
        endif()
    endforeach()
    file(GLOB engineHeaders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${engineHeaders})
    list(APPEND sourceHeaders ${engineHeaders})
endif()

# CMake would mark everything precompiled as a system header, hiding the warnings in our own.
set(CMAKE_PCH_PROLOGUE "")

function(quill_add_precompiled_header target)
    list(TRANSFORM ARGN REPLACE ".+" "<\\0>" OUTPUT_VARIABLE headers)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

quill_add_precompiled_header(SourceHeaders ${sourceHeaders})
quill_add_precompiled_header(TestHeaders ${sourceHeaders} gtest/gtest.h gmock/gmock.h)
