/*
 * Checks which addresses count as web addresses and that the desktop opener applies the same rule
 * before it starts a program.
 */
#include "platform/store_opener.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StoreOpener, OnlyWebAddressesAreOpened) {
  for (const char* url : {"https://coinville.example/store", "http://example.org", "HTTPS://Example.org/a?b=c",
                          "https://example.org/a%20b"}) {
    SCOPED_TRACE(url);
    EXPECT_TRUE(is_web_url(url));
  }
  // A scheme alone is not enough: a host must follow it, and a blank, tab or newline at any place
  // rejects the address.
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "https://",
                          "http:///path", "--help", "mailto:a@b.c", "example.org", " https://example.org",
                          "https://example.org/a b", "https://example.org/\n--x", "https://a\tb", "httpsx://a"}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(is_web_url(url));
  }
}

TEST(StoreOpener, StartsTheOpenerForWebAddressesOnly) {
  DesktopStoreOpener opener("true");  // stands in for xdg-open
  EXPECT_TRUE(opener.open("https://coinville.example/store"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_TRUE(opener.open("http://example.org"));  // the earlier one is collected, not waited for

  // A program that cannot be started must be reported as false, even for a good address.
  DesktopStoreOpener missing("coinville-no-such-opener");
  EXPECT_FALSE(missing.open("https://coinville.example/store"));
}

}  // namespace
}  // namespace platform
