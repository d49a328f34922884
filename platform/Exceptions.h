#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/FileCause.h"
#include "platform/Text.h"

// Base of every error the program raises; the message is UTF-8. An error
// raised with a TText also carries it, so that the windows show it in their
// language; the message is then its Russian text.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    explicit Exception(TText text) : message_(text.Russian()), text_(std::move(text)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    const std::optional<TText>& Text() const { return text_; }

  private:
    std::string message_;
    std::optional<TText> text_;
};

// A file could not be opened, read or written. Where the system said why, the
// error also carries what was done to which file and the cause, so that each
// program can say it in its own words.
class EInOutError : public Exception {
  public:
    enum TFileAction : int32_t { faNone, faOpen, faRead, faWrite };

    using Exception::Exception;
    EInOutError(std::string message, TFileAction action, std::string path, TFileCause cause,
                int err)
        : Exception(std::move(message)),
          action_(action),
          path_(std::move(path)),
          cause_(cause),
          err_(err) {}
    EInOutError(TText text, TFileAction action, std::string path, TFileCause cause, int err)
        : Exception(std::move(text)),
          action_(action),
          path_(std::move(path)),
          cause_(cause),
          err_(err) {}

    TFileAction Action() const { return action_; }
    const std::string& Path() const { return path_; }
    TFileCause Cause() const { return cause_; }
    int Errno() const { return err_; }

  private:
    TFileAction action_ = faNone;
    std::string path_;
    TFileCause cause_ = fcUnknown;
    int err_ = 0;
};

// Text that should hold a number does not.
class EConvertError : public Exception {
    using Exception::Exception;
};

// The options file could not be written.
class EIniFileException : public Exception {
    using Exception::Exception;
};

// The system refused a resource, such as a timer.
class EOutOfResources : public Exception {
    using Exception::Exception;
};

// The link to the instrument is gone: the device was unplugged or no longer
// answers. The generator has closed the link and told its listeners before
// this is thrown; the message names the transfer that failed.
class ELinkLost : public Exception {
    using Exception::Exception;
};
