// Only makes the precompiled headers the tests share.
int main() {
    return 0;
}
