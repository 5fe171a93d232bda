// Placeholder bodies until the document commands land.
#include "document/document_commands.h"

namespace korvel {

// The host is held by reference, so it must outlive this object. The platform and regional
// settings are copied, so assigning to the caller's own objects later does not reach these
// members. The folder arrives by value and is moved into place.
DocumentCommands::DocumentCommands(DocumentHost& host, const Platform& platform,
                                   const Regional& regional, QString programFolder)
    : host_(host), platform_(platform), regional_(regional), folder_(std::move(programFolder)) {}

void DocumentCommands::mnunew_click() {}
void DocumentCommands::mnuopen_click() {}
void DocumentCommands::mnusave_click() {}
void DocumentCommands::mnusaveas_click() {}
void DocumentCommands::mnuprint_click() {}
void DocumentCommands::mnucut_click() {}
void DocumentCommands::mnucopy_click() {}
void DocumentCommands::mnupaste_click() {}
void DocumentCommands::mnuclearbuf_click() {}
void DocumentCommands::mnurefresh_click() {}
void DocumentCommands::mnutime_click() {}
void DocumentCommands::mnudate_click() {}
void DocumentCommands::timer3_tick() {}

} // namespace korvel
