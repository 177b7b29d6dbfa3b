// The host's exception classes. Each carries an id (a host error code) and a
// message; what() answers the message (except for OutOfMemoryException).
#pragma once
#include <exception>
#include <string>

#include "GSTypes.h"
#include "HostKitExport.h"

namespace GS {

class HOSTKIT_API GSException : public std::exception {
public:
  GSException(const char* message, GSErrCode id);
  GSException(const GSException&) = default;
  GSException& operator=(const GSException&) = default;
  ~GSException() override;

  const char* GetMessage() const { return mMessage.c_str(); }
  GSErrCode GetID() const { return mId; }
  virtual const char* GetName() const;
  const char* what() const noexcept override;

private:
  std::string mMessage;
  GSErrCode mId;
};

class HOSTKIT_API RootException : public GSException {
public:
  explicit RootException(const char* message = "Root exception", GSErrCode id = -7003);
  ~RootException() override;
  const char* GetName() const override;
};

// A failed host call; the id may carry the call's result.
class HOSTKIT_API GeneralException : public RootException {
public:
  explicit GeneralException(const char* message = "Logic exception hierarchy root", GSErrCode id = -7003);
  explicit GeneralException(GSErrCode id);
  ~GeneralException() override;
  const char* GetName() const override;
};

class HOSTKIT_API NullPointerException : public GeneralException {
public:
  explicit NullPointerException(const char* message = "Illegal NULL pointer", GSErrCode id = -50);
  ~NullPointerException() override;
  const char* GetName() const override;
};

class HOSTKIT_API OutOfMemoryException : public RootException {
public:
  explicit OutOfMemoryException(const char* message = "Out of memory", GSErrCode id = -108);
  ~OutOfMemoryException() override;
  const char* GetName() const override;
  const char* what() const noexcept override;  // "bad allocation"
};

} // namespace GS
