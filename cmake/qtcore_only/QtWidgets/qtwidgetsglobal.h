// Stands in front of Qt's own qtwidgetsglobal.h for the QtCore-only layer (korvel_core and
// the tests that need no window): every QtWidgets header includes it first.
#error "QtWidgets header in a QtCore-only file: move the file to a ui/ folder (korvel_ui)"
