# Turns folders into things to compile. Paths here are relative to the top of the project.

# A test file costs the compiler several times what a source file does.
set(QUILL_BATCH_LIMIT_src 16)
set(QUILL_BATCH_LIMIT_tests 6)

# Lists the folders that hold a file matching one of the patterns, at any depth.
function(quill_find_folders result)
    file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARGN})
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES folders)
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

# "src/Engine/Scene" gives "Engine.Scene".
function(quill_dotted_name result path)
    string(REPLACE "/" ";" names ${path})
    list(POP_FRONT names)
    list(JOIN names "." name)
    set(${result} "${name}" PARENT_SCOPE)
endfunction()

# Writes the unity files for the sources in ARGN. Too long a list is halved by the next digit of each name's hash, so a
# new file changes only the batch it falls into, and every checkout forms the same batches.
function(quill_write_batches result root stem depth)
    list(LENGTH ARGN count)
    if(count EQUAL 0)
        set(${result} "" PARENT_SCOPE)
        return()
    endif()

    if(count LESS_EQUAL QUILL_BATCH_LIMIT_${root})
        list(TRANSFORM ARGN REPLACE "^${root}/(.+)$" "#include <\\1>\n" OUTPUT_VARIABLE lines)
        list(JOIN lines "" text)
        file(CONFIGURE OUTPUT ${stem}.cpp CONTENT "${text}" @ONLY)
        set(${result} ${PROJECT_BINARY_DIR}/${stem}.cpp PARENT_SCOPE)
        return()
    endif()

    set(low "")
    set(high "")
    foreach(source IN LISTS ARGN)
        string(MD5 hash ${source})
        string(SUBSTRING ${hash} ${depth} 1 digit)
        if(digit MATCHES "[0-7]")
            list(APPEND low ${source})
        else()
            list(APPEND high ${source})
        endif()
    endforeach()
    math(EXPR depth "${depth} + 1")
    quill_write_batches(lowBatches ${root} ${stem}0 ${depth} ${low})
    quill_write_batches(highBatches ${root} ${stem}1 ${depth} ${high})
    set(${result} ${lowBatches} ${highBatches} PARENT_SCOPE)
endfunction()

# Lists what the compiler is given for the sources directly in a folder, but for those in ARGN.
function(quill_compile_units result folder)
    file(GLOB units RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(REMOVE_ITEM units ${ARGN} "")
    if(QUILL_UNITY)
        string(REGEX MATCH "^[^/]+" root ${folder})
        quill_write_batches(units ${root} unity/${folder}/Batch 0 ${units})
    endif()
    set(${result} ${units} PARENT_SCOPE)
endfunction()
