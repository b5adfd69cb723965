// The floating-point fault guard.
//
// A guarded section installs the library's translator for the calling thread and keeps what
// was in force before in a C87 object:
//
//     C87 guard(SetFaultTranslator(QxFaultTranslator));
//     try {
//         ... work ...
//     } catch (CExcept* e) {
//         char text[512];
//         e->GetErrorMessage(text, sizeof text);
//         e->Delete();
//         ... report ...
//     }
//
// While the translator is installed, overflow, division by zero and invalid operation trap at
// the faulting instruction and surface as a thrown CExcept*. Code that may fault inside a
// guard must be compiled with -fnon-call-exceptions. When the C87 object goes, the previous
// translator and the previous trap state are back exactly; outside any guard the same
// operations quietly give inf or NaN.
#pragma once

#if defined(QX_BUILDING_EXCEPT)
#define QX_EXCEPT_API __attribute__((visibility("default")))
#else
#define QX_EXCEPT_API
#endif

// The form of a thread's fault translator: the fault's code and its record.
using FaultTranslator = void (*)(unsigned int code, void* record);

// The library's translator: throws a new CExcept for the fault.
extern "C" QX_EXCEPT_API void QxFaultTranslator(unsigned int code, void* record);

// What was in force in the thread before a translator was installed.
struct PreviousTranslator {
    FaultTranslator translator;
    int traps; // the enabled floating-point traps (FE_* bits)
};

// Installs translator as the calling thread's translator and, when it is not null, enables
// the overflow, division-by-zero and invalid-operation traps. Returns what was before.
QX_EXCEPT_API PreviousTranslator SetFaultTranslator(FaultTranslator translator);

// Keeps the previous translator and puts it back, with its trap state, when destroyed.
class QX_EXCEPT_API C87 {
public:
    explicit C87(PreviousTranslator previous);
    ~C87();
    C87(const C87&) = delete;
    C87& operator=(const C87&) = delete;

private:
    PreviousTranslator m_previous;
};

// The thrown object. Created on the heap by the translator; the catcher releases it with
// Delete.
class QX_EXCEPT_API CExcept {
public:
    // Copies the message text (single-byte Greek code page) into buffer, at most max - 1
    // characters and a terminating zero. Returns 1 when a text was copied.
    int GetErrorMessage(char* buffer, unsigned int max) const;

    // The fault's code (the FPE_* code of the signal).
    unsigned int Code() const { return m_code; }

    void Delete();

private:
    friend void QxFaultTranslator(unsigned int, void*);
    explicit CExcept(unsigned int code);
    ~CExcept() = default;

    unsigned int m_code;
    char m_text[512];
};

// Masks every trap for the scope's life and restores the thread's trap state after it: for
// event dispatch and other foreign code run from inside a guarded section.
class QX_EXCEPT_API CTrapsMasked {
public:
    CTrapsMasked();
    ~CTrapsMasked();
    CTrapsMasked(const CTrapsMasked&) = delete;
    CTrapsMasked& operator=(const CTrapsMasked&) = delete;

private:
    int m_traps;
};
