/*
 * Implements a small exception hierarchy whose constructors pass the message and id up to
 * GSException, which stores them.
 */
#include "GSException.h"

namespace GS {

// A null message becomes an empty one, so what has a text to return.
GSException::GSException(const char* message, GSErrCode id) : mMessage(message != nullptr ? message : ""), mId(id) {}
GSException::~GSException() = default;
// The names are literals and outlive the exception, while the text from GSException::what lives
// only as long as the object.
const char* GSException::GetName() const { return "GSException"; }
const char* GSException::what() const noexcept { return mMessage.c_str(); }

RootException::RootException(const char* message, GSErrCode id) : GSException(message, id) {}
RootException::~RootException() = default;
const char* RootException::GetName() const { return "RootException"; }

GeneralException::GeneralException(const char* message, GSErrCode id) : RootException(message, id) {}
GeneralException::GeneralException(GSErrCode id) : RootException("Logic exception hierarchy root", id) {}
GeneralException::~GeneralException() = default;
const char* GeneralException::GetName() const { return "GeneralException"; }

NullPointerException::NullPointerException(const char* message, GSErrCode id) : GeneralException(message, id) {}
NullPointerException::~NullPointerException() = default;
const char* NullPointerException::GetName() const { return "NullPointerException"; }

OutOfMemoryException::OutOfMemoryException(const char* message, GSErrCode id) : RootException(message, id) {}
OutOfMemoryException::~OutOfMemoryException() = default;
const char* OutOfMemoryException::GetName() const { return "OutOfMemoryException"; }
// Returns a fixed text, whatever message the constructor was given.
const char* OutOfMemoryException::what() const noexcept { return "bad allocation"; }

} // namespace GS
