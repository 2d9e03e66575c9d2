; A footstep in snow (hero and remote robot), third of three.
; loudness -34
$DRY
i "Thump"    0     0.08  -12  130 70 1           ; weight
i "Crackle"  0     0.21  -2   1250 1700 500 0.3  ; crust
i "Servo"    0.04  0.07  -20  190 260 1100       ; squeak
