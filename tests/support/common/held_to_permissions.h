#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, this thread is held to the folders' permissions as an ordinary user is, also when the
/// tests run as the superuser, who may otherwise write into any folder.
class HeldToPermissions {
public:
    HeldToPermissions() {
        if (::geteuid() != 0) return;
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, kept_) != 0) return;
        __user_cap_data_struct held[2] = {kept_[0], kept_[1]};
        held[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        dropped_ = ::syscall(SYS_capset, &header_, held) == 0;
    }
    ~HeldToPermissions() {
        if (dropped_) ::syscall(SYS_capset, &header_, kept_);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct kept_[2]{};
    bool dropped_ = false;
};
