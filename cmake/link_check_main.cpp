// Never run: linking it proves a layer needs nothing beyond what it declares.
int main() {
    return 0;
}
