# Builds each target of PROBES in BUILD_DIR and fails unless every one of them fails to
# compile because of the QtCore-only layer: the layer's #error, or a GUI header that
# is not on its include path. Any other failure (a typo in a probe) fails too.
set(_layer_refusal "QtCore-only file|QtWidgets/QWidget: No such file|QWidget: No such file")
foreach(_probe IN LISTS PROBES)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${_probe}
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
    if(_rc EQUAL 0)
        message(FATAL_ERROR "${_probe} built: a QtCore-only target compiled a GUI header")
    endif()
    if(NOT _out MATCHES "${_layer_refusal}")
        message(FATAL_ERROR "${_probe} failed, but not because of the layer:\n${_out}")
    endif()
    message(STATUS "${_probe}: refused as it should be")
endforeach()
