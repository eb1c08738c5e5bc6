// The error report: one simple message box naming the kind of a caught error, the routine that
// was running and the error's own message. The errors' messages name indices and sizes, never a
// puzzle's contents, so the report can show them as they are.
#include "player/model/Globals.h"

#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"

#include <new>

namespace player {

namespace {

struct ErrorKind
{
    QString name;
    QString message;
};

ErrorKind kindOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const platform::IndexError &e) {
        return {QStringLiteral("Out Of Bounds Exception"), QString::fromLocal8Bit(e.what())};
    } catch (const std::bad_alloc &e) {
        return {QStringLiteral("Out Of Memory Exception"), QString::fromLocal8Bit(e.what())};
    } catch (const std::exception &e) {
        return {QStringLiteral("Runtime Exception"), QString::fromLocal8Bit(e.what())};
    } catch (...) {
    }
    return {QStringLiteral("Unknown Exception"), QString()};
}

} // namespace

void GlobalsModule::HandleMyError(std::exception_ptr error)
{
    const QChar cr(13);
    const ErrorKind kind = kindOf(error);
    QString text = QStringLiteral("An error occurred.") + cr + cr;
    text += QStringLiteral("Type: ") + kind.name + cr;
    text += QStringLiteral("Module: ") + rsModule + cr;
    text += QStringLiteral("Message: ") + kind.message + cr;
    platform::Dialogs::showSimpleMessage(text);
}

} // namespace player
