# Classes register themselves from static initialisers, so a layer is linked as whole objects, never as an archive.

# Makes the target "Engine.Scene" compile src/Engine/Scene and everything below it, and so on up to "Engine".
function(quill_add_folder_targets name)
    while(name)
        if(NOT TARGET ${name})
            add_custom_target(${name})
        endif()
        if(ARGN)
            add_dependencies(${name} ${ARGN})
        endif()
        string(REGEX REPLACE "\\.?[^.]+$" "" name ${name})
    endwhile()
endfunction()

# Makes the target that programs link to get the given objects.
function(quill_add_linkable target)
    if(QUILL_SHARED_LAYERS AND ARGN)
        add_library(${target} SHARED ${ARGN})
    else()
        add_library(${target} INTERFACE)
        target_sources(${target} INTERFACE ${ARGN})
    endif()
endfunction()

# Builds src/<layer>. Linking "<layer>.Layer" brings it in with the layers it stands ON and its LIBRARIES.
function(quill_add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;LIBRARIES")

    set(objects "")
    quill_find_folders(folders src/${layer}/*.cpp src/${layer}/*.h)
    foreach(folder IN LISTS folders)
        quill_dotted_name(name ${folder})
        quill_compile_units(units ${folder})
        if(NOT units)
            quill_add_folder_targets(${name})
            continue()
        endif()
        add_library(${name}.Objects OBJECT ${units})
        target_precompile_headers(${name}.Objects REUSE_FROM SourceHeaders)
        quill_add_folder_targets(${name} ${name}.Objects)
        list(APPEND objects $<TARGET_OBJECTS:${name}.Objects>)
    endforeach()

    quill_add_linkable(${layer}.Layer ${objects})
    list(TRANSFORM arg_ON APPEND .Layer OUTPUT_VARIABLE below)
    target_link_libraries(${layer}.Layer INTERFACE ${below} ${arg_LIBRARIES})

    set(QUILL_LAYERS ${QUILL_LAYERS} ${layer} PARENT_SCOPE)
    set(QUILL_BELOW_${layer} ${arg_ON} PARENT_SCOPE)
endfunction()
