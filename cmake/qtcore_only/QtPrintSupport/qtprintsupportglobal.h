// Stands in front of Qt's own qtprintsupportglobal.h for the QtCore-only layer (korvel_core and
// the tests that need no window): every QtPrintSupport header includes it first.
#error "QtPrintSupport header in a QtCore-only file: move the file to a ui/ folder (korvel_ui)"
