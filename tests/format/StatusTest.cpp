#include <gtest/gtest.h>

#include "format/Status.h"

namespace quorvan {
namespace {

// A status that is not Ok keeps a code other than Ok and a text, whatever it was made with.
TEST(Status, FailureAlwaysHasACodeAndAText) {
  struct Case {
    Status status;
    StatusCode code;
    const char* message;
  };
  const Case cases[] = {
      {Status::Fail(Text("Bad file")), StatusCode::Refused, "Bad file"},
      {Status::Fail(Text("")), StatusCode::Refused, "Refused."},
      {Status::Fail(StatusCode::Cancelled, Said(MessageId::Cancelled)), StatusCode::Cancelled, "Cancelled."},
      {Status::Fail(StatusCode::AlreadyUsed, Text("")), StatusCode::AlreadyUsed, "Refused."},
      {Status::Fail(StatusCode::Ok, Text("not done")), StatusCode::Refused, "not done"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.status.ok()) << c.message;
    EXPECT_EQ(c.status.code(), c.code) << c.message;
    EXPECT_EQ(c.status.message(), c.message);
  }
  EXPECT_TRUE(Status::Ok().ok());
  EXPECT_EQ(Status::Ok().code(), StatusCode::Ok);
  EXPECT_EQ(Status::Ok().message(), "");
}

}  // namespace
}  // namespace quorvan
