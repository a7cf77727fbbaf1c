/*
 * Tests typed registration data rule by rule and returns the text of the first rule broken, so the
 * order of the tests decides which complaint the user sees.
 */
#include "Screens/Account/AccountRules.h"

#include "Platform/SysFunc.h"

namespace account {
namespace {

// In the server's charset, where a Chinese character takes two.
constexpr std::size_t kMostNameBytes = 10;
constexpr std::size_t kLeastPasswordBytes = 6;

}  // namespace

const char* NameFault(const std::string& name) {
    if (name.empty()) return "用户名不能为空";
    const char first = name.front();
    if (first >= '0' && first <= '9') return "第一位不得为数字";
    if (first == '#') return "第一位不得为井号";
    if (first == '*') return "第一位不得为星号";
    if (first == '_') return "第一位不得为下划线";
    // The length is taken after conversion to GB, so five Chinese characters or ten ASCII ones
    // just fit.
    if (platform::ToGb(name).size() > kMostNameBytes) return "超过5个中文或10个字符";
    return nullptr;
}

const char* PasswordFault(const std::string& password, const std::string& repeated) {
    if (password.empty() || repeated.empty()) return "请输入密码";
    if (password != repeated) return kPasswordsDiffer;
    if (password.size() < kLeastPasswordBytes) return "密码需大于6个字符";
    return nullptr;
}

}  // namespace account
