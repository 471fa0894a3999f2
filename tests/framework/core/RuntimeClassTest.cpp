/*
 * Exercises the class records that let a CObject tell its class at run time. Every class keeps one
 * static record tied to its base's record, and the virtual GetRuntimeClass returns the one for the
 * real class. IsKindOf and DynamicDowncast rely on that chain, and CreateObject makes an instance
 * from a record alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/CObject.h"

using namespace korvan::core;

namespace {

class Shape : public CObject {
public:
    static const CRuntimeClass* GetThisClass()
    {
        // An identified record supports kind checks but cannot create objects, unlike the dynamic
        // record of Circle.
        static constexpr CRuntimeClass record = IdentifiedClass<Shape, CObject>("Shape");
        return &record;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
};

class Circle : public Shape {
public:
    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass record = DynamicClass<Circle, Shape>("Circle");
        return &record;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    // The initial value shows that CreateObject ran the constructor and did not just reserve
    // memory.
    int m_nRadius = 7;
};

TEST(RuntimeClass, KindFollowsTheChainOfBases)
{
    Circle circle;
    EXPECT_TRUE(circle.IsKindOf(RuntimeClass<Circle>()));
    EXPECT_TRUE(circle.IsKindOf(RuntimeClass<Shape>()));
    EXPECT_TRUE(circle.IsKindOf(RuntimeClass<CObject>()));

    Shape shape;
    EXPECT_FALSE(shape.IsKindOf(RuntimeClass<Circle>()));
    EXPECT_STREQ(shape.GetRuntimeClass()->m_lpszClassName, "Shape");
}

TEST(RuntimeClass, OnlyDynamicRecordsCreateObjects)
{
    std::unique_ptr<CObject> created = RuntimeClass<Circle>()->CreateObject();
    ASSERT_NE(created, nullptr);
    // Compares addresses: a class has a single static record, so the same pointer means the same
    // class.
    EXPECT_EQ(created->GetRuntimeClass(), RuntimeClass<Circle>());
    Circle* circle = DynamicDowncast<Circle>(created.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->m_nRadius, 7);

    EXPECT_EQ(RuntimeClass<Shape>()->CreateObject(), nullptr);
    EXPECT_EQ(RuntimeClass<Circle>()->m_nObjectSize, static_cast<int>(sizeof(Circle)));
}

TEST(RuntimeClass, DowncastRefusesOtherClasses)
{
    Shape shape;
    EXPECT_EQ(DynamicDowncast<Circle>(&shape), nullptr);
    EXPECT_EQ(DynamicDowncast<Circle>(nullptr), nullptr);
    EXPECT_EQ(DynamicDowncast<Shape>(&shape), &shape);
}

} // namespace
