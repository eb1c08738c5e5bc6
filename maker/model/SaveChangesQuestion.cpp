#include "maker/model/SaveChangesQuestion.h"

#include <utility>

namespace maker {

namespace {

SaveChangesQuestion &installed()
{
    static SaveChangesQuestion question;
    return question;
}

} // namespace

SaveChangesQuestion setSaveChangesQuestion(SaveChangesQuestion question)
{
    return std::exchange(installed(), std::move(question));
}

void askSaveChanges()
{
    // A copy: the question may install another while it is up.
    const SaveChangesQuestion question = installed();
    if (question)
        question();
}

} // namespace maker
