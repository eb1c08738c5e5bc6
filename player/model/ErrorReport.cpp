// The error report: one simple message box naming the kind of a caught error, the routine that
// was running and the error's own message. The errors' messages name indices and sizes, never a
// puzzle's contents (nor its password), so the report can show them as they are.
#include "player/model/Globals.h"

#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"

#include <any>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <regex>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace player {

namespace {

struct ErrorKind
{
    QString name;
    QString message;
};

ErrorKind named(const char *name, const std::exception &e)
{
    return {QString::fromLatin1(name), QString::fromUtf8(e.what())};
}

// The kinds the report names, tested most particular first. The program's own errors are C++
// exceptions: a failed cast, a use of something absent, an index outside an array's bounds,
// exhausted memory, a regular expression, a value of the wrong type; any other exception is a
// runtime error, and what is no exception at all is of an unknown kind.
ErrorKind kindOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::bad_cast &e) {
        return named("Illegal Cast Exception", e);
    } catch (const std::bad_optional_access &e) {
        return named("Nil Object Exception", e);
    } catch (const std::bad_function_call &e) {
        return named("Nil Object Exception", e);
    } catch (const std::bad_weak_ptr &e) {
        return named("Nil Object Exception", e);
    } catch (const std::out_of_range &e) { // platform::IndexError among them
        return named("Out Of Bounds Exception", e);
    } catch (const std::bad_alloc &e) {
        return named("Out Of Memory Exception", e);
    } catch (const std::regex_error &e) {
        // Too complex a match or too deep a search is the search's failure; every other code
        // names a fault of the pattern.
        const bool search = e.code() == std::regex_constants::error_complexity
                            || e.code() == std::regex_constants::error_stack;
        return named(search ? "RegEx Exception" : "RegEx Search Pattern Exception", e);
    } catch (const std::bad_variant_access &e) {
        return named("Type Mismatch Exception", e);
    } catch (const std::exception &e) {
        return named("Runtime Exception", e);
    } catch (...) {
    }
    return {QStringLiteral("Unknown Exception"), QString()};
}

} // namespace

void GlobalsModule::HandleMyError(std::exception_ptr error)
{
    // The message box breaks its lines at line feeds: the report shows four lines, the first
    // followed by an empty one, and ends with a line feed as every line does.
    const QChar lf(10);
    const ErrorKind kind = kindOf(error);
    QString text = QStringLiteral("An error occurred.") + lf + lf;
    text += QStringLiteral("Type: ") + kind.name + lf;
    text += QStringLiteral("Module: ") + rsModule + lf;
    text += QStringLiteral("Message: ") + kind.message + lf;
    platform::Dialogs::showSimpleMessage(text);
}

} // namespace player
