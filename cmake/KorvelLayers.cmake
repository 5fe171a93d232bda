# The two layers of the program in the build. Logic (korvel_core, korvel-eval and the
# tests that need no window) is QtCore-only: it sees QtCore's headers, and the
# headers in cmake/qtcore_only stand in front of the first header of every GUI module,
# so a QtGui or QtWidgets include there, direct or through another header, fails to
# compile. tests/layering proves it with files that include such headers.
function(korvel_qtcore_only target)
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qtcore_only)
    target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()
