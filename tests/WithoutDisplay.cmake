# Runs PROGRAM with ARG (arguments separated by "|") where no window system can be
# reached, and fails unless it exits with STATUS (default 0) and prints, on
# stdout or stderr, a line matching EXPECT.
set(ENV{QT_QPA_PLATFORM} xcb)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
string(REPLACE "|" ";" ARG "${ARG}")
if(NOT DEFINED STATUS)
    set(STATUS 0)
endif()
execute_process(COMMAND ${PROGRAM} ${ARG} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "${PROGRAM} ${ARG} ended with ${status}, not ${STATUS}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
    message(FATAL_ERROR "${PROGRAM} ${ARG} printed no \"${EXPECT}\":\n${out}${err}")
endif()
