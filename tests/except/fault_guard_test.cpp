#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "except/except.h"
#include "text/codepage.h"

namespace {

// Operands the compiler cannot fold.
volatile double g_zero = 0.0;
volatile double g_one = 1.0;
volatile double g_huge = DBL_MAX;
volatile double g_inf = INFINITY;

volatile double g_sink;

// Each result is stored, so the operation cannot be dropped.
double Divide() {
    g_sink = g_one / g_zero;
    return g_sink;
}
double Overflow() {
    g_sink = g_huge * 10.0;
    return g_sink;
}
double Invalid() {
    g_sink = g_inf - g_inf;
    return g_sink;
}

struct Outcome {
    bool caught = false;
    unsigned int code = 0;
    std::string text;
    double value = 0;
};

// A guarded section as the engines write it: the checkpoint after the work.
Outcome Guarded(double (*work)()) {
    Outcome out;
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    try {
        out.value = work();
        ThrowPendingFault();
    } catch (CExcept* e) {
        char text[512];
        e->GetErrorMessage(text, sizeof text);
        out.caught = true;
        out.code = e->Code();
        out.text = qx::Cp1253ToUtf8(text);
        e->Delete();
    }
    return out;
}

TEST(FaultGuard, OutsideAGuardFaultsQuietlyGiveInfOrNaN) {
    EXPECT_EQ(fegetexcept(), 0);
    EXPECT_TRUE(std::isinf(Divide()));
    EXPECT_TRUE(std::isinf(Overflow()));
    EXPECT_TRUE(std::isnan(Invalid()));
}

TEST(FaultGuard, EachFaultIsCaughtWithItsCodeAndText) {
    struct Case {
        double (*work)();
        unsigned int code;
        const char* text;
    };
    const Case cases[] = {
        {Divide, FPE_FLTDIV, "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν"},
        {Overflow, FPE_FLTOVF, "Σφάλμα κινητής υποδιαστολής: υπερχείλιση"},
        {Invalid, FPE_FLTINV, "Σφάλμα κινητής υποδιαστολής: μη επιτρεπτή πράξη"},
    };
    for (const Case& c : cases) {
        const Outcome out = Guarded(c.work);
        EXPECT_TRUE(out.caught);
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.text, c.text);
        EXPECT_EQ(fegetexcept(), 0) << "traps back as before the guard";
    }
    // Without a fault the work's result comes through.
    const Outcome fine = Guarded([] { return g_one + g_one; });
    EXPECT_FALSE(fine.caught);
    EXPECT_EQ(fine.value, 2.0);
}

// Told English, the library says its faults in English; told a number of no language, as always.
TEST(FaultGuard, TheFaultTextIsInTheLanguageTheLibraryWasTold) {
    const struct {
        int language;
        const char* text;
    } cases[] = {
        {2, "Floating-point fault: division by zero"},
        {1, "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν"},
        {7, "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν"},
        {0, "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν"},
    };
    for (const auto& c : cases) {
        ExceptSetLanguage(c.language);
        EXPECT_EQ(Guarded(Divide).text, c.text) << c.language;
    }
}

TEST(FaultGuard, ThePreviousTrapStateComesBackExactly) {
    // A program that traps underflow of its own keeps exactly that after a guard.
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_UNDERFLOW);
    const Outcome out = Guarded(Divide);
    EXPECT_TRUE(out.caught);
    EXPECT_EQ(fegetexcept(), FE_UNDERFLOW);
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isinf(Divide())) << "and nothing traps once the program's own trap is off";
}

TEST(FaultGuard, NestedGuardsEachCatchTheirOwnFault) {
    bool innerCaught = false, outerCaught = false;
    {
        C87 outer(SetFaultTranslator(QxFaultTranslator));
        try {
            {
                C87 inner(SetFaultTranslator(QxFaultTranslator));
                try {
                    Overflow();
                    ThrowPendingFault();
                } catch (CExcept* e) {
                    innerCaught = true;
                    e->Delete();
                }
            }
            // The inner guard is gone: the outer guard's traps are in force again.
            EXPECT_NE(fegetexcept() & FE_DIVBYZERO, 0);
            Divide();
            ThrowPendingFault();
        } catch (CExcept* e) {
            outerCaught = e->Code() == FPE_FLTDIV;
            e->Delete();
        }
    }
    EXPECT_TRUE(innerCaught);
    EXPECT_TRUE(outerCaught);
    EXPECT_EQ(fegetexcept(), 0);
    EXPECT_TRUE(std::isinf(Divide()));
}

TEST(FaultGuard, RepeatedFaultsAreAllCaught) {
    // The signal must not stay blocked after a throw out of its handler.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Guarded(Divide).caught) << "fault " << i;
}

TEST(FaultGuard, TrapsBelongToTheGuardingThreadOnly) {
    std::promise<void> guarded;
    double other = 0;
    std::thread worker([&] {
        guarded.get_future().wait();
        other = Divide();
    });
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    guarded.set_value();
    worker.join();
    EXPECT_TRUE(std::isinf(other));
}

TEST(FaultGuard, AThreadStartedInsideAGuardFaultsQuietly) {
    // A new thread inherits the traps but not the translator: no crash, inf as outside a
    // guard.
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    double other = 0;
    std::thread([&] { other = Divide(); }).join();
    EXPECT_TRUE(std::isinf(other));
}

TEST(FaultGuard, MaskedScopeInsideAGuardRunsQuietly) {
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    {
        CTrapsMasked masked;
        EXPECT_TRUE(std::isinf(Divide()));
    }
    bool caught = false;
    try {
        Divide();
        ThrowPendingFault();
    } catch (CExcept* e) {
        caught = true;
        e->Delete();
    }
    EXPECT_TRUE(caught) << "the guard's traps come back after the masked scope";
}

TEST(FaultGuard, MessageIsCutToTheCallersBuffer) {
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    try {
        Divide();
        ThrowPendingFault();
        FAIL() << "no fault";
    } catch (CExcept* e) {
        char small[8];
        std::memset(small, 'x', sizeof small);
        EXPECT_EQ(e->GetErrorMessage(small, sizeof small), 1);
        EXPECT_EQ(std::strlen(small), 7u);
        EXPECT_EQ(e->GetErrorMessage(nullptr, 8), 0);
        e->Delete();
    }
}

// A fault in a function that has cleanups of its own (its heap-owning locals) and is called
// from inside the guard: caught, with every local released (the leak checker watches).
double DivideAmongLocals() {
    std::vector<double> values(64, static_cast<double>(g_one));
    std::string label(100, 'x'); // beyond the string's own buffer
    values[3] = values[0] / g_zero;
    g_sink = values[3] + static_cast<double>(label.size());
    return g_sink;
}

// The same, with the guard's try in the faulting function itself.
bool GuardAndDivideAmongLocals() {
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    try {
        std::vector<double> values(64, static_cast<double>(g_one));
        std::string label(100, 'x');
        values[5] = values[1] / g_zero;
        g_sink = values[5] + static_cast<double>(label.size());
        ThrowPendingFault();
    } catch (CExcept* e) {
        const bool divide = e->Code() == FPE_FLTDIV;
        e->Delete();
        return divide;
    }
    return false;
}

TEST(FaultGuard, AFaultAmongLocalsWithCleanupsIsCaughtAndReleasesThem) {
    const Outcome out = Guarded(DivideAmongLocals);
    EXPECT_TRUE(out.caught);
    EXPECT_EQ(out.code, static_cast<unsigned>(FPE_FLTDIV));
    EXPECT_TRUE(GuardAndDivideAmongLocals());
    EXPECT_EQ(fegetexcept(), 0);
}

TEST(FaultGuard, TheFirstFaultOfAGuardedLoopEndsItAtTheLatestAtItsCheckpoint) {
    // A loop that would run forever on the fault's NaN: the checkpoint of each round ends it,
    // with the first fault's code though more faults followed it.
    unsigned int code = 0;
    int rounds = 0;
    {
        C87 guard(SetFaultTranslator(QxFaultTranslator));
        try {
            double x = 1;
            while (!(x < 0.5)) {
                ThrowPendingFault();
                ASSERT_LT(++rounds, 3) << "the fault was not thrown";
                x = Invalid();
                Divide();
                Overflow();
            }
        } catch (CExcept* e) {
            code = e->Code();
            e->Delete();
        }
    }
    EXPECT_EQ(code, static_cast<unsigned>(FPE_FLTINV));
    EXPECT_EQ(fegetexcept(), 0);
}

TEST(FaultGuard, AFaultNoCheckpointThrewIsForgottenWithItsGuard) {
    try {
        C87 guard(SetFaultTranslator(QxFaultTranslator));
        Divide(); // at the fault, where it is thrown there
    } catch (CExcept* e) {
        e->Delete();
    }
    ThrowPendingFault(); // outside any guard: nothing
    bool caught = false;
    {
        C87 guard(SetFaultTranslator(QxFaultTranslator));
        try {
            g_sink = g_one + g_one;
            ThrowPendingFault(); // a new guard: nothing left over from the last
        } catch (CExcept* e) {
            caught = true;
            e->Delete();
        }
    }
    EXPECT_FALSE(caught);
    EXPECT_EQ(fegetexcept(), 0);
}

TEST(FaultGuard, AGuardEnteredAfterAFaultEndsTheEnclosingWork) {
    bool innerRan = false, innerCaught = false, outerCaught = false;
    {
        C87 outer(SetFaultTranslator(QxFaultTranslator));
        try {
            Divide();
            C87 inner(SetFaultTranslator(QxFaultTranslator));
            try {
                innerRan = true;
                ThrowPendingFault();
            } catch (CExcept* e) {
                innerCaught = true;
                e->Delete();
            }
        } catch (CExcept* e) {
            outerCaught = e->Code() == FPE_FLTDIV;
            e->Delete();
        }
    }
    EXPECT_FALSE(innerRan);
    EXPECT_FALSE(innerCaught);
    EXPECT_TRUE(outerCaught);
    EXPECT_EQ(fegetexcept(), 0);
}

TEST(FaultGuard, APendingFaultBelongsToItsThread) {
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    bool workerCaught = false;
    std::thread([&] {
        C87 own(SetFaultTranslator(QxFaultTranslator));
        try {
            Divide();
            ThrowPendingFault();
        } catch (CExcept* e) {
            workerCaught = true;
            e->Delete();
        }
    }).join();
    EXPECT_TRUE(workerCaught);
    EXPECT_NO_THROW(ThrowPendingFault()) << "nothing pending in this thread";
    EXPECT_NE(fegetexcept() & FE_DIVBYZERO, 0) << "this thread's traps untouched";
}

#if QX_FAULTS_AT_CHECKPOINTS
TEST(FaultGuard, WorkRunsOnQuietlyFromTheFaultToItsCheckpoint) {
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    unsigned int code = 0;
    try {
        EXPECT_TRUE(std::isinf(Divide()));
        EXPECT_EQ(fegetexcept(), 0) << "the traps are masked after the fault";
        EXPECT_TRUE(std::isnan(Invalid()));
        ThrowPendingFault();
    } catch (CExcept* e) {
        code = e->Code();
        e->Delete();
    }
    EXPECT_EQ(code, static_cast<unsigned>(FPE_FLTDIV));
}
#endif

} // namespace
