// The module the probe library loads.
extern "C" int kvfs_probe_target_id()
{
    return 55;
}
