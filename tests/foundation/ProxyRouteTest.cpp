#include "core/foundation/ProxyRoute.h"

#include <tuple>

#include <gtest/gtest.h>

namespace tarnik {
namespace {

TEST(ProxyRoute, parsesTheAddressOfAProxy) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"direct", "", ""},
        {"DIRECT://", "", ""},
        {"proxy:3128", "http://proxy:3128", "proxy:3128"},
        {"HTTP://me:secret@Proxy:80/", "http://me:secret@Proxy:80", "Proxy:80"},
        {"https://[::1]:8443", "https://[::1]:8443", "[::1]:8443"},
        {"socks://h:1080", "socks5h://h:1080", "h:1080"},
        {"socks4://h:1080", "socks4a://h:1080", "h:1080"},
    };
    for (const auto& [text, address, name] : cases) {
        const auto route = ProxyRoute::parse(text);
        ASSERT_TRUE(route) << text;
        EXPECT_EQ(route->address, address);
        EXPECT_EQ(route->name(), name);
    }
    for (const char* text : {"", "proxy", "http://proxy", "ftp://h:1", "http://h:99999", "http://h:1/path",
                             "http://h:1?q", "direct://h:1", "http://:80", "file:///etc"})
        EXPECT_FALSE(ProxyRoute::parse(text)) << text;
    EXPECT_EQ(ProxyRoute{"me:p@ss@proxy:1/"}.name(), "proxy:1");  // a form that only the environment has
}

TEST(ProxyRoute, readsTheListOfExceptions) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"example.com", "example.com", true},
        {"a.Example.com.", ".example.COM", true},
        {"badexample.com", "example.com", false},
        {"example.com", "a.example.com", false},
        {"example.com", "other, example.com", true},
        {"example.com", "other example.com.", true},
        {"example.com", "*", true},
        {"example.com", "*,other", false},
        {"example.com", "", false},
        {"example.com", ",. ,", false},
        {"10.1.2.3", "10.0.0.0/8", true},
        {"11.1.2.3", "10.0.0.0/8", false},
        {"10.1.2.3", "10.1.2.0/23", true},
        {"10.1.4.3", "10.1.2.0/23", false},
        {"10.1.2.3", "10.1.2.3", true},
        {"10.1.2.3", "2.3", false},
        {"[fe80::1]", "fe80::/10", true},
        {"[::1]", "[::1]", true},
        {"[::1]", "127.0.0.0/8", false},
        {"10.1.2.3", "10.0.0.0/33,0/", false},
    };
    for (const auto& [host, list, expected] : cases)
        EXPECT_EQ(bypassesProxy(host, list), expected) << host << " in " << list;
}

}  // namespace
}  // namespace tarnik
