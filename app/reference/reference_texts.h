// The fixed texts of the reference and About windows. Lines are joined by
// CR LF, as the rest of the program speaks texts.
#pragma once

#include <QString>

namespace korvel {

// The reference window's sections; no line break after the last line.
QString trigonometricIdentitiesText();
QString derivativesText();
// Section 0 or 1; anything else gives an empty text.
QString referenceSectionText(int section);

// What the reference window's text pane shows when it opens.
QString referenceInitialNote();

// The About window's description and its two lists; every line of the lists
// ends with CR LF, the last one too.
QString aboutDescriptionText();
QString aboutFunctionsText();
QString aboutShortcutsText();

} // namespace korvel
