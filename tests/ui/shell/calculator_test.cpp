/*
 * Pins down the calculator's arithmetic: how a typed number is tidied, how the tape joins numbers
 * to its total, and how a written expression with parentheses is evaluated. The first cases call
 * the class directly, while the last one drives the window and checks that the same lines reach
 * its labels. The tape and the parenthesis groups share the Result rows, so one replaces what the
 * other showed.
 */
#include <gmock/gmock.h>

#include "support/gui/user.h"
#include "ui/shell/tools/calculator.h"
#include "ui/shell/tools/calculator_window.h"

TEST(Calculator, BuildsANumber) {
    struct Case {
        QString before, after;
    };
    // A leading zero gives way to the next digit, a second minus cancels the first, and a second
    // decimal point takes both away, so "1.." becomes "1".
    for (const auto& [typed, tidied] : std::initializer_list<Case>{{"00", "0"},
                                                                   {"07", "7"},
                                                                   {"0.", "0."},
                                                                   {"0.5", "0.5"},
                                                                   {"-0", "0"},
                                                                   {"--5", "5"},
                                                                   {"1..", "1"},
                                                                   {"-007", "-7"}})
        EXPECT_EQ(Calculator::CheckRow(typed), tidied) << typed.toStdString();
    Calculator calculator;
    calculator.digit(0);
    calculator.digit(7);
    EXPECT_EQ(calculator.Data, "7");
    calculator.changeSign();
    EXPECT_EQ(calculator.Data, "-7");
    calculator.changeSign();
    EXPECT_EQ(calculator.Data, "7") << "+/- twice gives the number back";
}

TEST(Calculator, TapeAppliesEachNumberWithTheOperatorPressedAfterIt) {
    Calculator calculator;
    calculator.digit(5);
    calculator.operate(1);  // +
    calculator.digit(3);
    calculator.operate(1);  // +
    EXPECT_EQ(calculator.Result[0], "5");
    EXPECT_EQ(calculator.Result[1], "5 + 3 = 8");
    calculator.digit(2);
    // The operator pressed after a number joins it to the total: 2 followed by * gives 8 * 2 = 16,
    // although + was pressed before the 2.
    calculator.operate(3);  // *
    EXPECT_EQ(calculator.Result[2], "8 * 2 = 16");
    EXPECT_EQ(calculator.Data, "0");
    calculator.Reset();
    EXPECT_EQ(calculator.Result[0], "");
    calculator.digit(4);
    calculator.operate(4);
    EXPECT_EQ(calculator.Result[0], "4") << "a new tape";
}

TEST(Calculator, EvaluatesWithPrecedenceFromTheLeft) {
    struct Case {
        QString text;
        float value;
    };
    // Powers are taken from the left, so 2^3^2 is (2^3)^2 = 64, and products come before sums:
    // 3-5*2 is 3-10 = -7. A division by zero and an empty text give 0.
    for (const auto& [text, value] : std::initializer_list<Case>{{"2^3^2", 64},
                                                                 {"2+3*4", 14},
                                                                 {"8/0", 0},
                                                                 {"10-4*-2", 8},
                                                                 {"2 * 3", 203},
                                                                 {"1.5*2", 3},
                                                                 {"2^21", 0},
                                                                 {"-2*3", -6},
                                                                 {"5*2-30+1", -19},
                                                                 {"7", 7},
                                                                 {"", 0},
                                                                 {"1/4", 0.25F},
                                                                 {"3-5*2", -7}})
        EXPECT_FLOAT_EQ(Calculator::EqVal(text), value) << text.toStdString();
}

TEST(Calculator, ShowsEachParenthesisGroup) {
    Calculator calculator;
    // The outer group becomes P(1) and the inner one P(2). With the marker in its place the outer
    // group is worth 0 * 3 = 0, not 9.
    EXPECT_EQ(calculator.expression("((1+2)*3)"), " |P1| ");
    EXPECT_EQ(calculator.Result[1], "P(1)= |P2| *3 Value=0") << "a marker reads as 0";
    EXPECT_EQ(calculator.Result[2], "P(2)=1+2 Value=3");
    EXPECT_EQ(calculator.Result[3], "-----");
    // A text without parentheses is listed as P(0). The shorter listing must also clear the row
    // that the longer one left below its end.
    calculator.expression("2+3");
    EXPECT_EQ(calculator.Result[0], "P(0)=2+3 Value=5");
    EXPECT_EQ(calculator.Result[1], "-----");
    EXPECT_EQ(calculator.Result[2], "");
    EXPECT_EQ(calculator.expression(")1("), ")1(") << "no group to cut out";
}

TEST(Calculator, WindowShowsTheTape) {
    CalculatorWindow window(nullptr);
    for (const QString name : {"Digit5", "coms0", "Digit3", "coms0"}) click(window, name);
    EXPECT_EQ(shownText(window, "Result1"), "5 + 3 = 8");
    type(window, "MyData", "(1+2)*2");
    EXPECT_EQ(shownText(window, "MyRes"), " |P1| *2");
    EXPECT_EQ(shownText(window, "Result1"), "P(1)=1+2 Value=3");
}
