#pragma once
// The exception hierarchy of the system, named after the .NET kinds the game raises and catches.
// Every exception carries the system's own message text and may wrap an inner exception.
#include <exception>
#include <string>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

class Exception : public std::exception {
public:
    explicit Exception(String message = String(), std::exception_ptr inner = nullptr)
        : message_(message.IsNull() ? String("") : std::move(message)), inner_(std::move(inner)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const String& Message() const { return message_; }
    const std::exception_ptr& InnerException() const { return inner_; }
    // The .NET-style type name shown in crash reports.
    virtual const char* TypeName() const { return "System.Exception"; }

private:
    String message_;
    std::exception_ptr inner_;
};

#define KELVARN_DECLARE_EXCEPTION(Name, Base, FullName)                                     \
    class Name : public Base {                                                             \
    public:                                                                                \
        explicit Name(String message = String(), std::exception_ptr inner = nullptr)      \
            : Base(std::move(message), std::move(inner)) {}                               \
        const char* TypeName() const override { return FullName; }                        \
    };

KELVARN_DECLARE_EXCEPTION(SystemException, Exception, "System.SystemException")
KELVARN_DECLARE_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException")
KELVARN_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException")
KELVARN_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException")
KELVARN_DECLARE_EXCEPTION(ArithmeticException, SystemException, "System.ArithmeticException")
KELVARN_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException, "System.DivideByZeroException")
KELVARN_DECLARE_EXCEPTION(OverflowException, ArithmeticException, "System.OverflowException")
KELVARN_DECLARE_EXCEPTION(FormatException, SystemException, "System.FormatException")
KELVARN_DECLARE_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException")
KELVARN_DECLARE_EXCEPTION(NullReferenceException, SystemException, "System.NullReferenceException")
KELVARN_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException, "System.IndexOutOfRangeException")
KELVARN_DECLARE_EXCEPTION(InvalidCastException, SystemException, "System.InvalidCastException")
KELVARN_DECLARE_EXCEPTION(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException")
KELVARN_DECLARE_EXCEPTION(NotSupportedException, SystemException, "System.NotSupportedException")
KELVARN_DECLARE_EXCEPTION(NotImplementedException, SystemException, "System.NotImplementedException")
KELVARN_DECLARE_EXCEPTION(IOException, SystemException, "System.IO.IOException")
KELVARN_DECLARE_EXCEPTION(FileNotFoundException, IOException, "System.IO.FileNotFoundException")
KELVARN_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException, "System.IO.DirectoryNotFoundException")
KELVARN_DECLARE_EXCEPTION(EndOfStreamException, IOException, "System.IO.EndOfStreamException")
KELVARN_DECLARE_EXCEPTION(ThreadAbortException, SystemException, "System.Threading.ThreadAbortException")
// Errors of the record wire format (reader and writer), with the wire library's own texts.
KELVARN_DECLARE_EXCEPTION(ProtoException, Exception, "ProtoBuf.ProtoException")

// Throws NullReferenceException with the .NET text.
[[noreturn]] void throw_null_reference();
// Throws IndexOutOfRangeException with the .NET text.
[[noreturn]] void throw_index_out_of_range();
// Throws ArgumentOutOfRangeException for a list index.
[[noreturn]] void throw_argument_out_of_range(const char* param);

}  // namespace StoneFinchGames::CommonLib
