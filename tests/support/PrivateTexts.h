#pragma once

#include <string>
#include <string_view>

#include "app/report/Redaction.h"

namespace tarnik {

// The names that the tests of the redaction use.
inline Redaction::Names privateNames() {
    return {.userFolder = "/home/alice.miller",
            .users = {"alice.miller", "Alice Miller"},
            .hosts = {"maple-42"},
            .resolvedFolder = "/data/people/amiller"};
}

// A text with something private, and the part that must not be left of it.
struct PrivateText {
    std::string_view text;
    std::string_view secret;
};

inline constexpr PrivateText privateTexts[] = {
    {"k3jX9_aQz-77bVmN2pLr8w", "k3jX9_aQz"},
    {"tarnik://connect?code=k3jX9_aQz-77bVmN2pLr8w", "k3jX9"},
    {"https://service.example/c/k3jX9_aQz-77bVmN2pLr8w/app", "k3jX9"},
    {"https://service.example/c/short", "short"},
    {"https://me:hunter2@proxy.example:8080", "hunter2"},
    {"password=hunter2", "hunter2"},
    {"\"authorization\": \"hunter2\"", "hunter2"},
    {"http://hunter2:pw@proxy:3128", "hunter2"},
    {"http://u:hunt:er2@h", "hunt"},
    {"http://[fd00::1]:80/c/hunter2", "hunter2"},
    {"token: http://[fd00::1]:80/c/hunter2", "hunter2"},
    {"http://me:hunt(er2@[fd00::1]/", "hunt"},
    {"password: correct horse hunter2", "hunter2"},
    {"--token hunter2", "hunter2"},
    {"/cb?state=1&token=hunter2", "hunter2"},
    {"error:token=hunter2", "hunter2"},
    {R"({\"token\":\"hunter2\"})", "hunter2"},
    {R"("password": "two hunter2")", "hunter2"},
    {"Cookie: a=1; sid=hunter2", "hunter2"},
    {"authorization: bearer hunter2", "hunter2"},
    {"session=hunter2", "hunter2"},
    {"Bearer hunter2", "hunter2"},
    {"Cookie: hunter2", "hunter2"},
    {"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N", "dozjgNry"},
    {"MC4CAQAwBQYDK2VwBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g", "JLsLMREScVpez"},
    {"6f1d2c3b4a5968778695a4b3c2d1e0f0", "6f1d2c3b"},
    {"bob.smith+chat@mail.example", "bob.smith"},
    {"git@internal", "internal"},
    {"192.168.17.4", "192.168"},
    {"10.20.30.40:8443", "10.20"},
    {"2001:db8:0:1:2:3:4:5", "2001:db8"},
    {"fe80::1c2d:3e4f", "1c2d"},
    {"[2001:db8::7]:443", "2001:db8"},
    {"a4:83:e7:12:9c:0d", "a4:83"},
    {"a4-83-e7-12-9c-0d", "a4-83"},
    {"a483.e712.9c0d", "a483"},
    {"bob.smith%40mail.example", "bob"},
    {"%2Fhome%2Falice.miller%2F.tarnik", "alice"},
    {"/Users/bob/Library", "bob"},
    {"/data/people/amiller/.tarnik", "people"},
    {"/home/alice.miller/.tarnik/node", "alice"},
    {"file:/home/alice.miller", "alice"},
    {"alice.miller@maple-42", "maple"},
    {"owner Alice Miller", "Miller"},
    {"ALICE.MILLER", "MILLER"},
    {"maple-42.lan", "maple"},
};

}  // namespace tarnik
