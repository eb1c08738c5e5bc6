# Fails when the test program PROGRAM loads Qt Widgets or Qt's printing (which brings the widgets):
# the program tests a window-free area, which must link alone.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${PROGRAM}: ${errors}")
endif()
string(REGEX MATCHALL "libQt6(Widgets|PrintSupport)[^ \t\n]*" widgets "${libraries}")
if(widgets)
  message(FATAL_ERROR "${PROGRAM} links ${widgets}; a window-free area's tests must link no window area")
endif()
