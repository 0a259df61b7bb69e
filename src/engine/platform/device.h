#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/world.h"

namespace engine {

/// The graphics device, as the window's context reports it. What it does not report stays 0.
struct GraphicsFacts {
    std::string Api = "None";
    std::string Name;
    std::string Version;
    int MemoryMb = 0;
    /// The shading language's version times ten.
    int ShaderLevel = 0;
    float Dpi = 0;
};

struct ProcessorFacts {
    std::string Type;
    int Count = 0;
    int FrequencyMhz = 0;
};

struct BatteryFacts {
    /// 0 to 1, or -1 when there is no battery.
    float Level = -1;
    /// "Unknown", "Charging", "Discharging" or "Full".
    std::string Status;
};

/// Facts about the machine.
class Device : public Service {
public:
    /// With an identifier that lasts as long as the world.
    Device();
    /// With the identifier kept in the file, which is made on first use. Throws if it cannot be written.
    explicit Device(const std::filesystem::path& identifierFile);

    /// 32 random hexadecimal digits. A guest signs in with it, so it is a secret: never log or show it.
    const std::string& UniqueIdentifier() const { return _identifier; }

    int SystemMemoryMb;
    /// Filled in by whoever makes the graphics context.
    GraphicsFacts Graphics;

    static std::string Name();
    static std::string Model();
    static ProcessorFacts Processor();
    static BatteryFacts Battery();
    /// The heap in use.
    static int AllocatedMemoryMb();
    /// "NotReachable" or "ReachableViaLocalAreaNetwork".
    static std::string Reachability();

private:
    std::string _identifier;
};

/// The device's tilt sensor; opened on first use.
class Accelerometer : public Service {
public:
    Accelerometer();
    ~Accelerometer() override;

    bool IsSupported() const { return _sensor != nullptr; }
    /// In units of gravity, refreshed each frame. With no sensor it keeps whatever it is set to.
    Vec3 Acceleration{0};

    void OnFrame() override;

private:
    struct Sensor;
    std::unique_ptr<Sensor> _sensor;
};

}  // namespace engine
