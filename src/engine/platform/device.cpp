/*
 * Gathers machine facts from SDL, the C library and Linux's proc and sys files, with a fallback
 * where a source may say nothing. The device identifier is loaded from its file or made and stored
 * there, while the other facts are mostly read afresh on each call. The accelerometer holds an SDL
 * sensor for its lifetime and copies its reading out once a frame.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <random>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr size_t IdentifierLength = 32;

std::string NewIdentifier() {
    // Each draw is 32 bits, padded to eight digits, so the four always make the IdentifierLength
    // that a stored identifier is checked against.
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string FirstLine(const std::filesystem::path& file) {
    const std::string text = ReadFile(file).value_or("");
    return {text.begin(), std::find(text.begin(), text.end(), '\n')};
}

/// The value of the first "name : value" line.
std::string FieldOf(const std::string& text, std::string_view name) {
    // If the name is missing, the inner find gives npos, and the search from there finds nothing
    // either, so the result is empty.
    const size_t colon = text.find(": ", text.find(name));
    if (colon == std::string::npos) return {};
    return text.substr(colon + 2, text.find('\n', colon) - colon - 2);
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

Device::Device() : SystemMemoryMb(SDL_GetSystemRAM()), _identifier(NewIdentifier()) {}

// Delegating first means a fresh identifier is already in place; a valid stored one replaces it,
// otherwise the fresh one is written out.
Device::Device(const std::filesystem::path& identifierFile) : Device() {
    const std::string stored = FirstLine(identifierFile);
    if (stored.size() == IdentifierLength && stored.find_first_not_of("0123456789abcdef") == std::string::npos) {
        _identifier = stored;
        return;
    }
    // It is the only way into a guest's account, so what may be left of it is not written over.
    std::error_code absent;
    // On first use there is nothing to rename; the error code keeps that from throwing.
    std::filesystem::rename(identifierFile, identifierFile.string() + ".damaged", absent);
    WritePrivateFile(identifierFile, _identifier + "\n");
}

std::string Device::Name() {
    return System().nodename;
}

std::string Device::Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    const utsname system = System();
    return product.empty() ? fmt::format("{} {}", system.sysname, system.machine) : product;
}

ProcessorFacts Device::Processor() {
    const std::string report = ReadFile("/proc/cpuinfo").value_or("");
    ProcessorFacts facts{FieldOf(report, "model name"), SDL_GetCPUCount()};
    // Some processors' reports have no "model name" line; the machine's architecture stands in.
    if (facts.Type.empty()) facts.Type = System().machine;
    const std::string frequency = FieldOf(report, "cpu MHz");
    // Parsing stops at the decimal point, so "2400.000" gives 2400; an empty field leaves 0.
    std::from_chars(frequency.data(), frequency.data() + frequency.size(), facts.FrequencyMhz);
    return facts;
}

BatteryFacts Device::Battery() {
    // In the order of SDL_PowerState.
    static constexpr std::array statuses{"Unknown", "Discharging", "Unknown", "Charging", "Full"};
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves the percentage at -1 when it cannot tell; 57 becomes 0.57.
    return {percent < 0 ? -1 : static_cast<float>(percent) / 100, statuses.at(state)};
}

int Device::AllocatedMemoryMb() {
    const auto heap = mallinfo2();
    // Sums the bytes in use within the arenas and those in separately mapped blocks, then rounds
    // down to whole mebibytes.
    return static_cast<int>((heap.uordblks + heap.hblkhd) >> 20);
}

std::string Device::Reachability() {
    bool isLinked = false;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            // The loopback interface runs even on a machine with no network, so it must not count
            // as a link.
            isLinked |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        }
        freeifaddrs(interfaces);
    }
    return isLinked ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

struct Accelerometer::Sensor {
    SDL_Sensor* Opened;
};

Accelerometer::Accelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !_sensor; ++i) {
        SDL_Sensor* opened = SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL ? SDL_SensorOpen(i) : nullptr;
        if (opened) _sensor = std::make_unique<Sensor>(Sensor{opened});
    }
    // Without a sensor the subsystem is released here, because the destructor releases it only
    // when there is one. That keeps each successful start paired with one quit.
    if (!_sensor) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

Accelerometer::~Accelerometer() {
    if (!_sensor) return;
    SDL_SensorClose(_sensor->Opened);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Accelerometer::OnFrame() {
    std::array<float, 3> force{};
    // Leaving early keeps the previous Acceleration, including a value set from outside.
    if (!_sensor || SDL_SensorGetData(_sensor->Opened, force.data(), force.size()) != 0) return;
    // The sensor reports the force that holds the device up, which points against gravity.
    Acceleration = -Vec3{force[0], force[1], force[2]} / SDL_STANDARD_GRAVITY;
}

}  // namespace engine
