; The hero sets a mine down.
; loudness -24
$NEAR
i "Thump"   0     0.09  -4   170 80 1.5                ; magnet
i "Strike"  0     0.12  -6   520 $PLATE                ; case
i "Rattle"  0.06  0.14  -11  1700 $SHELL 36 36 0.03 0  ; arming key
i "Chime"   0.24  0.1   -11  86 1                      ; armed
i "Chime"   0.33  0.2   -11  93 1
