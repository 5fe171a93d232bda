// Stands in front of Qt's own qtsvgwidgetsglobal.h for the QtCore-only layer (korvel_core and
// the tests that need no window): every QtSvgWidgets header includes it first.
#error "QtSvgWidgets header in a QtCore-only file: move the file to a ui/ folder (korvel_ui)"
