# Runs the built program with each of its options, with no display to be had (no X, no
# Wayland, a video driver that does not exist): each must answer without looking for one.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{SDL_VIDEODRIVER} "no-such-driver")
set(ENV{XDG_DATA_HOME} "/tmp/coinville-data")
set(ENV{XDG_CONFIG_HOME} "/tmp/coinville-config")

# Fails unless `text`, what the run printed on `stream`, holds each of the further arguments.
function(expect_printed stream text)
  foreach(wanted ${ARGN})
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "coinville ${run_ARGS}: no \"${wanted}\" on its ${stream}:\n${text}")
    endif()
  endforeach()
endfunction()

# Runs the program with `args`; fails unless it exits with `code`, prints each of `out_has`
# on the standard output and each of `err_has` on the standard error.
function(expect_run code)
  cmake_parse_arguments(run "" "" "ARGS;OUT_HAS;ERR_HAS" ${ARGN})
  execute_process(COMMAND ${PROGRAM} ${run_ARGS} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT result STREQUAL "${code}")
    message(FATAL_ERROR "coinville ${run_ARGS}: exit ${result}, expected ${code}\n${out}${err}")
  endif()
  expect_printed("standard output" "${out}" ${run_OUT_HAS})
  expect_printed("standard error" "${err}" ${run_ERR_HAS})
endfunction()

expect_run(0 ARGS --help
           OUT_HAS "usage: coinville" "controls:" "Escape" "--version"
                   "/tmp/coinville-data/coinville/savegame"
                   "/tmp/coinville-config/coinville/settings.json")
expect_run(0 ARGS -h OUT_HAS "usage: coinville")
expect_run(0 ARGS --version OUT_HAS "coinville ${VERSION}")
expect_run(2 ARGS --fly ERR_HAS "unknown option --fly" "usage: coinville")
expect_run(2 ARGS --version extra ERR_HAS "unexpected argument extra" "usage: coinville")
