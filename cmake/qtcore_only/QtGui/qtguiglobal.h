// Stands in front of Qt's own qtguiglobal.h for the QtCore-only layer (korvel_core and
// the tests that need no window): every QtGui header includes it first.
#error "QtGui header in a QtCore-only file: move the file to a ui/ folder (korvel_ui)"
