// Class factory: registered names only, argument shapes, JSON records.
#include "framework/core/ClassFactory.h"

#include <gtest/gtest.h>

#include "framework/core/QVModelBase.h"
#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

// Builds objects from registered names and turns records into JSON and back. A registration ties a
// name to a concrete class, a base type and a list of constructor argument types, and a lookup
// must agree with all of it or it yields null and an error log. Shape, Square and Answer exist
// only to give the factory and the JSON helpers something to work on.
struct Shape {
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
};
struct Square : Shape {
    // Has to be spelled out, since the int constructor suppresses the implicit one and the
    // "Square" registration takes no arguments.
    Square() = default;
    explicit Square(int s) : scale(s) {}
    int Sides() const override { return 4; }
    int scale = 1;
};

struct Answer : QVModelBase {
    int mValue = 0;
    std::string mName;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the namespace of Answer.
void to_json(nlohmann::json& j, const Answer& a) {
    j = {{"mValue", a.mValue}, {"mName", a.mName}};
}
void from_json(const nlohmann::json& j, Answer& a) {
    // A missing key falls back to 0 instead of throwing, which is why a record holding only mName
    // can still be read.
    a.mValue = j.value("mValue", 0);
    a.mName = j.value("mName", std::string());
}

TEST(ClassFactoryTest, MakesOnlyRegisteredNamesOfTheRightShape) {
    appfw::testing::LogCapture log;
    ClassFactory::Register<Square, Shape>("Square");
    ClassFactory::Register<Square, Shape, int>("ScaledSquare");
    EXPECT_TRUE(ClassFactory::IsRegistered("Square"));
    const auto square = ClassFactory::GetClassByName<Shape>("Square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Sides(), 4);
    const auto scaled = ClassFactory::GetClassByName<Shape>("ScaledSquare", 3);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(static_cast<Square&>(*scaled).scale, 3);
    EXPECT_EQ(ClassFactory::GetClassByName<Shape>("../../etc/passwd"), nullptr);
    EXPECT_EQ(ClassFactory::GetClassByName<Shape>("Square", 2), nullptr) << "no constructor of that shape";
    // Two errors: one for the unregistered name, one for the known name called with an int it was
    // not registered for.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(ClassFactoryTest, GetClassIsNullWhenTheArgumentsDoNotBuildAT) {
    EXPECT_NE(ClassFactory::GetClass<Square>(2), nullptr);
    // A string cannot construct a Square, so the result is null; the call still has to compile.
    EXPECT_EQ(ClassFactory::GetClass<Square>(std::string("x")), nullptr);
}

TEST(ClassFactoryTest, JsonRecordsRoundTripAndMalformedTextGivesDefaults) {
    const Answer read = QVModelBase::Create<Answer>(R"({"mValue":7,"mName":"n"})");
    EXPECT_EQ(read.mValue, 7);
    // Keys come out in alphabetical order, so mName precedes mValue whatever order the text had.
    EXPECT_EQ(QVModelBase::Serialization(read), R"({"mName":"n","mValue":7})");
    EXPECT_EQ(QVModelBase::Deserialization<Answer>(R"({"mName":"only"})").mValue, 0);
    appfw::testing::LogCapture log;
    EXPECT_EQ(QVModelBase::Create<Answer>("{broken").mValue, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(read.Id(), 0);
    EXPECT_EQ(read.ErrorCode, 0);
}

}  // namespace
}  // namespace QV
