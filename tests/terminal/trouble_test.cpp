// A failed setting is told once: the first failure is kept with its
// reason, a vanished terminal is no news, and taking the note empties it.
#include "terminal/trouble.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(Trouble, TheFirstFailureIsToldOnceWithItsReason) {
  taketrouble();
  EXPECT_TRUE(checked(0, "tcsetattr"));
  EXPECT_EQ(taketrouble(), "");
  errno = EIO;  // the terminal hung up: nothing to tell
  EXPECT_FALSE(checked(-1, "tcsetattr"));
  EXPECT_EQ(taketrouble(), "");
  errno = EBADF;
  EXPECT_FALSE(checked(-1, "fcntl"));
  errno = EINVAL;
  EXPECT_FALSE(checked(-1, "sigaction"));
  EXPECT_EQ(taketrouble(), "the terminal could not be set as needed (fcntl: Bad file descriptor)");
  EXPECT_EQ(taketrouble(), "") << "told once";
}
