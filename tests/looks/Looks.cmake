# Plays a moment's script in three launches of the driver, each from a new data folder. Every look of the second and
# third must equal the first's pixel for pixel, and every look of each be within the tolerance of its reference.
# With ZORVY_RENEW_LOOKS set in the environment, the three launches hold their looks only against each other, and the
# first's then become the references. Takes DRIVE, SCRIPT, REFERENCES and OUT.
set(renew "$ENV{ZORVY_RENEW_LOOKS}")
# The sanitizer keeps freed memory out of use for a while and fills the start of new memory with one byte, so that a
# picture drawn from memory that was never set would come out the same in every launch. Here freed memory is reused at
# once, as in a build without it, and the first launch leaves new memory as it comes, so that such a picture shows as
# on a player's machine; the second and third fill all of it, each with a byte of its own, so that such a picture
# differs between launches, also while the references are renewed. The other tests keep the quarantine that catches a
# use after free.
set(reuse "quarantine_size_mb=0:thread_local_quarantine_size_kb=0")
set(fill_1 "max_malloc_fill_size=0")
set(fill_2 "max_malloc_fill_size=1073741824:malloc_fill_byte=190")
set(fill_3 "max_malloc_fill_size=1073741824:malloc_fill_byte=90")
file(REMOVE_RECURSE ${OUT})
set(failed)
foreach(launch 1 2 3)
    set(arguments --looks ${REFERENCES} --look-out ${OUT}/${launch})
    if(launch GREATER 1)
        list(APPEND arguments --look-earlier ${OUT}/1)
    endif()
    if(renew)
        list(APPEND arguments --renew-looks)
    endif()
    set(sanitizer "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:${reuse}:${fill_${launch}}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${sanitizer} ${DRIVE} ${arguments} ${SCRIPT} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(APPEND failed ${launch})
    endif()
endforeach()
if(failed)
    string(REPLACE ";" ", " failed "${failed}")
    message(FATAL_ERROR "Launches ${failed} of three failed; their shots and pictures are in ${OUT}.")
endif()
if(renew)
    file(GLOB shots ${OUT}/1/*.png)
    file(COPY ${shots} DESTINATION ${REFERENCES})
    foreach(shot IN LISTS shots)
        cmake_path(GET shot FILENAME name)
        message("Renewed ${REFERENCES}/${name}")
    endforeach()
endif()
