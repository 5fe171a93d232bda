/*
 * Ties menu actions to the objects and callbacks that do their work. A click runs the closure made
 * by the window's slot, which carries a procedure name derived from the action, then a small
 * wrapper that restores a checkable item's mark, and last a command object or one of the window's
 * own functions. The memory cells are connected without that wrapper, and the hide-to-tray item is
 * enabled or disabled when the windows menu is about to open. Call it once per menu: a second call
 * would make every click run its handler twice.
 */
#include "window/ui/main_menu_wiring.h"

#include "document/document_commands.h"
#include "window/calculator_commands.h"
#include "window/constant_commands.h"
#include "window/memory_commands.h"
#include "window/tray_behaviour.h"
#include "window/ui/main_menu.h"

namespace korvel {

namespace {

// The procedure name a menu item's failures are reported under: its handler's
// name in error.txt.
QString procedureOf(const QAction* action) {
    // An action named mnudeg gives mnudeg_click. The two names tested first differ from that rule
    // only in capitals, and the comparison is case-sensitive.
    const QString name = action->objectName();
    if (name == QLatin1String("mnueval"))
        return QStringLiteral("Mnueval_click");
    if (name == QLatin1String("mnuopen"))
        return QStringLiteral("mnuopen_Click");
    return name + QStringLiteral("_click");
}

} // namespace

void connectMainMenu(const MainMenu& m, QObject& context, const MainMenuTargets& t,
                     const CommandSlot& slot) {
    // Checkable items toggle themselves before they report; the handlers decide
    // the marks, so the automatic toggle is undone first.
    auto on = [&context, &slot](QAction* action, std::function<void()> handler) {
        // The context is the receiver, so Qt drops the connection when it is destroyed and no
        // handler runs afterwards. The slot is called here, once per item; the closure it returns
        // is what runs on each click.
        QObject::connect(action, &QAction::triggered, &context,
                         slot(procedureOf(action), [action, handler = std::move(handler)] {
                             // A click on an unchecked checkable item arrives here with the mark
                             // already on; inverting it lets the handler see the state from before
                             // the click. setChecked does not emit triggered, so the handler is
                             // not started again.
                             if (action->isCheckable())
                                 action->setChecked(!action->isChecked());
                             handler();
                         }));
    };

    // The lambdas hold references to the command objects, which must therefore outlive the
    // connections. The targets structure itself may be a temporary, because its callbacks are
    // copied into the handlers.
    DocumentCommands& doc = t.document;
    on(m.newDocument, [&doc] { doc.newDocument(); });
    on(m.openDocument, [&doc] { doc.openDocument(); });
    on(m.saveDocument, [&doc] { doc.saveDocument(); });
    on(m.saveDocumentAs, [&doc] { doc.saveDocumentAs(); });
    on(m.print, [&doc] { doc.printDocument(); });
    on(m.exit, t.exit);
    on(m.shutDown, t.shutDown);

    on(m.cut, [&doc] { doc.cutSelection(); });
    on(m.copy, [&doc] { doc.copySelection(); });
    on(m.paste, [&doc] { doc.pasteClipboard(); });
    on(m.clearClipboard, [&doc] { doc.clearClipboard(); });
    on(m.clearPane, [&doc] { doc.clearCurrentPane(); });
    on(m.time, [&doc] { doc.appendTime(); });
    on(m.date, [&doc] { doc.appendDate(); });

    CalculatorCommands& calc = t.calculator;
    on(m.evaluate, [&calc] { calc.evaluate(); });
    on(m.copyAnswer, [&calc] { calc.copyAnswerToClipboard(); });
    on(m.copyToResults, [&calc] { calc.copyToResults(); });
    on(m.degrees, [&calc] { calc.useDegrees(); });
    on(m.radians, [&calc] { calc.useRadians(); });
    on(m.quadraticEquation, [&calc] { calc.solveQuadraticEquation(); });
    on(m.biquadraticEquation, [&calc] { calc.solveBiquadraticEquation(); });
    on(m.quadraticInequality, [&calc] { calc.solveQuadraticInequality(); });
    on(m.factorize, t.factorize);
    on(m.settings, t.openSettings);

    on(m.mainPane, t.showMainPane);
    on(m.resultsPane, t.showResultsPane);
    on(m.clock, t.toggleClock);
    on(m.reference, t.restoreReference);

    MemoryCommands& memory = t.memory;
    on(m.storeInNextCell, [&memory] { memory.storeSelectionInNextCell(); });
    on(m.insertFromCell, [&memory] { memory.insertFromCell(); });
    on(m.deleteFromCell, [&memory] { memory.deleteCell(); });
    // The array counts from 0 and insertCell from 1, so k = 0 inserts cell 1. The index is
    // captured by value to give each item its own number. All cells share one procedure name, so
    // that name alone does not tell which cell failed.
    for (int k = 0; k < MemoryCellCount; ++k)
        QObject::connect(
            m.cells[static_cast<std::size_t>(k)], &QAction::triggered, &context,
            slot(QStringLiteral("mnuyach_click"), [&memory, k] { memory.insertCell(k + 1); }));
    ConstantCommands& constants = t.constants;
    on(m.addConstant, [&constants] { constants.addConstant(); });
    on(m.deleteConstant, [&constants] { constants.deleteConstant(); });

    on(m.about, t.openAbout);
    on(m.referenceMaterial, t.openReference);

    TrayBehaviour& tray = t.tray;
    on(m.trayMaximize, [&tray] { tray.maximizeFromTray(); });
    on(m.trayRestore, [&tray] { tray.restoreFromTray(); });
    on(m.traySettings, [&tray] { tray.openSettingsFromTray(); });
    on(m.trayHelp, [&tray] { tray.openAboutFromTray(); });
    on(m.trayExit, [&tray] { tray.exitFromTray(); });
    on(m.hideToTray, [&tray] { tray.hideToTray(); });
    // Offered only where an icon can be shown: without one the window would be lost.
    QObject::connect(m.windowsMenu, &QMenu::aboutToShow, &context,
                     [&tray, item = m.hideToTray] { item->setEnabled(tray.canHideToTray()); });
}

} // namespace korvel
