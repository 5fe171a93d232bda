// Stands in front of Qt's own qtsvgglobal.h for the QtCore-only layer (korvel_core and
// the tests that need no window): every QtSvg header includes it first.
#error "QtSvg header in a QtCore-only file: move the file to a ui/ folder (korvel_ui)"
